/*
 * Checks which entries Log hands to the engine's Debug log: their number, order, text, level and
 * context. One fixture collects them through its own subscription, the other reads the list kept
 * by the engine fixture. Both change global log settings and put them back in TearDown.
 */
#include "foundation/Log.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/Define.h"
#include "tests/support/EngineFixture.h"

namespace {

class CapturedLog : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEcho(false);
        // The callback captures this, so TearDown must unsubscribe before the fixture is
        // destroyed.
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
    // This form writes two entries per call when the switch is on, unlike the one with a context,
    // which writes one.
    EXPECT_EQ(mEntries.size(), Define::DEBUG ? 2u : 0u);
}

class LogContextTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        engine::SceneManager::CreateEmptyScene("Log");
        Log::SetDebugOverride(true);
    }
    void TearDown() override {
        Log::SetDebugOverride(std::nullopt);
        testsupport::EngineFixture::TearDown();
    }
};

class Speaker : public engine::Component {};

TEST_F(LogContextTest, ContextFormsCarryTheObjectIntoTheEntry) {
    engine::GameObject& parent = engine::GameObject::Create("Menu");
    engine::GameObject& child = engine::GameObject::Create("Footer", &parent);
    Speaker& speaker = child.AddComponent<Speaker>();
    // Drops whatever the set-up logged, so that index 0 is the first line below.
    Env().ClearLogs();
    Log::I("shown", child);
    Log::E("broken", speaker);
    const std::vector<engine::LogEntry>& logs = Env().Logs();
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0].text, "shown");
    EXPECT_EQ(logs[0].context, "'Menu/Footer'");
    // Entries 1 and 3 are the fences around "broken", and they carry the same context as the
    // message.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(logs[i].text, i == 2 ? "broken" : std::string(Log::FENCE));
        EXPECT_EQ(logs[i].context, speaker.GetClassName() + " on 'Menu/Footer'");
    }
}

} // namespace
