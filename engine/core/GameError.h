#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Root of every exception the game raises on purpose: impossible cases and data faults.
// The frame loop catches these (and any std::exception) per handler, logs them and goes on.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& what) : std::runtime_error(what) {}
};

// A caller passed something the operation cannot accept.
class ArgumentError : public GameError {
public:
    explicit ArgumentError(const std::string& what) : GameError(what) {}
};

// A file, asset or stored record could not be read or written.
class IoError : public GameError {
public:
    explicit IoError(const std::string& what) : GameError(what) {}
};

// Dereferencing a Ref whose target is gone.
class DeadReferenceError : public GameError {
public:
    explicit DeadReferenceError(const std::string& what) : GameError(what) {}
};

} // namespace engine
