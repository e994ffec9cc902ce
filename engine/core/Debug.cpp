/*
 * Turns every logging call into one entry and passes it through Write, which prints it to standard
 * error when echo is on and then hands it to the subscribers. One mutex guards the listener list,
 * the token counter and the echo flag, and it is released before any output or callback.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::map<int, Debug::Listener> listeners;
    int nextToken = 1;
    bool echo = true;
};

State& GetState() {
    static State state;
    return state;
}

const char* KindName(LogKind kind) {
    switch (kind) {
    case LogKind::Info:
        return "info";
    case LogKind::Error:
        return "error";
    case LogKind::Exception:
        return "exception";
    }
    return "?";
}

} // namespace

void Debug::Log(std::string_view text, std::string_view context) {
    Write({LogKind::Info, std::string(text), std::string(context)});
}

void Debug::LogError(std::string_view text, std::string_view context) {
    Write({LogKind::Error, std::string(text), std::string(context)});
}

void Debug::LogException(const std::exception& e, std::string_view context) {
    Write({LogKind::Exception, e.what(), std::string(context)});
}

void Debug::LogExceptionText(std::string_view text, std::string_view context) {
    Write({LogKind::Exception, std::string(text), std::string(context)});
}

int Debug::Subscribe(Listener listener) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Tokens count up from 1 and are not reused after Unsubscribe. As the map's keys, they also
    // make listeners run in order of subscription.
    int token = s.nextToken++;
    s.listeners.emplace(token, std::move(listener));
    return token;
}

void Debug::Unsubscribe(int token) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(token);
}

void Debug::SetConsoleEcho(bool on) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

void Debug::Write(LogEntry entry) {
    State& s = GetState();
    // The mutex is not recursive, so calling listeners under it would deadlock one that logs or
    // unsubscribes. The price is that a listener removed during delivery can still receive the
    // current entry from this copy.
    std::vector<Listener> copy;
    bool echo;
    {
        std::lock_guard lock(s.mutex);
        echo = s.echo;
        copy.reserve(s.listeners.size());
        for (auto& [token, listener] : s.listeners)
            copy.push_back(listener);
    }
    if (echo) {
        if (entry.context.empty()) {
            std::fprintf(stderr, "[%s] %s\n", KindName(entry.kind), entry.text.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s (%s)\n", KindName(entry.kind), entry.text.c_str(),
                         entry.context.c_str());
        }
    }
    // A listener that logs re-enters Write and is notified of its own entry, so it must not log
    // unconditionally.
    for (auto& listener : copy) {
        try {
            listener(entry);
        } catch (...) {
            // A failing subscriber must not take the log down with it.
        }
    }
}

} // namespace engine
