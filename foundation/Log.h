#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

// The game's diagnostic lines, written to the engine's debug log at the information level.
// E is not an error-level entry: whatever watches the log for errors must not react to it.
// The context forms take the scene object the line is about and pass it to the log entry's
// context ("Class on 'path'" for a component, "'path'" for an object).
class Log {
public:
    static constexpr std::string_view FENCE = "==========";

    static bool isDebug();
    // Replaces Define::DEBUG for isDebug (nullopt: back to it), so a developer build or a test can
    // switch the debug lines on.
    static void SetDebugOverride(std::optional<bool> on);
    static std::string ContextOf(const engine::Object& context);

    // Written only when Define::DEBUG is set.
    static void I(std::string_view message);
    static void I(std::string_view message, const engine::Object& context);

    // Always written, between two fence lines.
    static void E(std::string_view message);
    static void E(std::string_view message, const engine::Object& context);
};
