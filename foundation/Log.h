#pragma once

#include <string_view>

// The game's diagnostic lines, written to the engine's debug log at the information level.
// E is not an error-level entry: whatever watches the log for errors must not react to it.
class Log {
public:
    static constexpr std::string_view FENCE = "==========";

    static bool isDebug();

    // Written only when Define::DEBUG is set.
    static void I(std::string_view message);
    static void I(std::string_view message, std::string_view context);

    // Always written, between two fence lines.
    static void E(std::string_view message);
    static void E(std::string_view message, std::string_view context);
};
