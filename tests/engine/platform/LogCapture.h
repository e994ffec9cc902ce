/*
 * Subscribes to the Debug log when constructed and keeps a copy of the entries it is handed until
 * destruction, so a test can count them by kind or search them afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::testing {

// Collects engine log entries while alive; mutes the console so expected errors stay quiet.
class LogCapture {
public:
    LogCapture() {
        Debug::SetConsoleEcho(false);
        mToken = Debug::Subscribe([this](const LogEntry& e) { mEntries.push_back(e); });
    }
    // The subscribed callback holds this object's address. A copy would share the token, receive
    // no entries itself and unsubscribe a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        Debug::Unsubscribe(mToken);
        Debug::SetConsoleEcho(true);
    }

    const std::vector<LogEntry>& Entries() const { return mEntries; }
    int Count(LogKind kind) const {
        int n = 0;
        for (const auto& e : mEntries)
            n += e.kind == kind ? 1 : 0;
        return n;
    }
    bool AnyContains(const std::string& text) const {
        for (const auto& e : mEntries) {
            // Looks in the context as well as the text, so a check that something was not logged
            // covers both.
            if (e.text.find(text) != std::string::npos || e.context.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    int mToken = 0;
    std::vector<LogEntry> mEntries;
};

} // namespace engine::testing
