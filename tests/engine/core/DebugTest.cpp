/*
 * Checks that log subscribers receive each kind of entry with its text and context until they
 * unsubscribe, even when they do so from inside their own callback.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using engine::Debug;
using engine::LogEntry;
using engine::LogKind;

TEST(Debug, SubscribersHearEveryLevelWithContext) {
    Debug::SetConsoleEcho(false);
    std::vector<LogEntry> seen;
    int token = Debug::Subscribe([&](const LogEntry& e) { seen.push_back(e); });
    Debug::Log("a");
    Debug::LogError("b");
    Debug::LogException(std::runtime_error("c"), "Ctr.Update");
    Debug::Unsubscribe(token);
    Debug::Log("after");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, LogKind::Info);
    EXPECT_EQ(seen[1].kind, LogKind::Error);
    EXPECT_EQ(seen[2].kind, LogKind::Exception);
    EXPECT_EQ(seen[2].text, "c");
    EXPECT_EQ(seen[2].context, "Ctr.Update");
    Debug::SetConsoleEcho(true);
}

TEST(Debug, ListenerMayUnsubscribeWhileNotified) {
    Debug::SetConsoleEcho(false);
    int calls = 0;
    // Declared before the lambda, which captures it by reference. The callback first runs after
    // Subscribe has returned, so it sees the assigned token.
    int token = 0;
    token = Debug::Subscribe([&](const LogEntry&) {
        ++calls;
        Debug::Unsubscribe(token);
    });
    Debug::Log("x");
    Debug::Log("y");
    EXPECT_EQ(calls, 1);
    Debug::SetConsoleEcho(true);
}
