#pragma once

#include <string_view>

namespace engine {
class Object;
}

// The game's diagnostic lines, written to the engine's debug log at the information level.
// E is not an error-level entry: whatever watches the log for errors must not react to it.
// The context forms take the scene object the line is about; the engine's information entries
// carry no context, so it is accepted and not written.
class Log {
public:
    static constexpr std::string_view FENCE = "==========";

    static bool isDebug();

    // Written only when Define::DEBUG is set.
    static void I(std::string_view message);
    static void I(std::string_view message, const engine::Object& context);

    // Always written, between two fence lines.
    static void E(std::string_view message);
    static void E(std::string_view message, const engine::Object& context);
};
