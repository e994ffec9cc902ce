#include "foundation/Log.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "foundation/Define.h"

namespace {

class CapturedLog : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEcho(false);
        mToken = engine::Debug::Subscribe([this](const engine::LogEntry& e) { mEntries.push_back(e); });
    }
    void TearDown() override {
        engine::Debug::Unsubscribe(mToken);
        engine::Debug::SetConsoleEcho(true);
    }
    int mToken = 0;
    std::vector<engine::LogEntry> mEntries;
};

TEST_F(CapturedLog, ErrorLinesAreFencedAtTheInformationLevel) {
    Log::E("RankUpDialogController#OnSetView itemId=5");
    ASSERT_EQ(mEntries.size(), 3u);
    EXPECT_EQ(mEntries[0].text, "==========");
    EXPECT_EQ(mEntries[1].text, "RankUpDialogController#OnSetView itemId=5");
    EXPECT_EQ(mEntries[2].text, "==========");
    for (const auto& e : mEntries)
        EXPECT_EQ(e.kind, engine::LogKind::Info);
}

TEST_F(CapturedLog, InfoLinesFollowTheDebugSwitch) {
    Log::I("only in debug builds");
    EXPECT_EQ(Log::isDebug(), Define::DEBUG);
    EXPECT_EQ(mEntries.size(), Define::DEBUG ? 2u : 0u);
}

} // namespace
