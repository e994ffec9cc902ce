#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Info, Error, Exception };

struct LogEntry {
    LogKind kind = LogKind::Info;
    std::string text;
    // Where it happened: the handler, component or task that raised, or a stack-like trail.
    std::string context;
};

// The engine's log sink. Entries go to standard error (unless muted) and to every subscriber,
// so game code such as the maintenance display can watch for exceptions.
class Debug {
public:
    using Listener = std::function<void(const LogEntry&)>;

    // `context` says where, as for exceptions: the component or object the line is about.
    static void Log(std::string_view text, std::string_view context = {});
    static void LogError(std::string_view text, std::string_view context = {});
    static void LogException(const std::exception& e, std::string_view context = {});
    static void LogExceptionText(std::string_view text, std::string_view context = {});

    // Returns a token for Unsubscribe. Listeners are called over a copy of the list,
    // so a listener may unsubscribe while being notified.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int token);

    // Tests mute the console echo; subscribers still hear everything.
    static void SetConsoleEcho(bool on);

private:
    static void Write(LogEntry entry);
};

} // namespace engine
