#pragma once

#include "engine/core/GameError.h"

#include <string>

// A stored or received payload that cannot be read back: damaged, truncated, of another record
// type, encrypted with another key. Nothing is changed when it is raised.
class SerializationError : public engine::GameError {
public:
    explicit SerializationError(const std::string& what) : engine::GameError(what) {}
};
