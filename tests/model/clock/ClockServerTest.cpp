#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiHarness.h"
#include "foundation/DateTime.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "model/clock/TimeManager.h"
#include "tests/model/clock/ClockFixture.h"
#include "tests/support/DevServer.h"
#include "tests/support/ShippedScene.h"
#include "ui/DebugDisplay.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace clocktest {
namespace {

// The clock against the development game server, through the game's own notice request. The
// server keeps Japan's time.
class ClockServerTest : public ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        TimeManager::SetNoticeSource(nullptr);
        engine::Settings::SetForTest({{engine::Settings::SERVER_BASE_URL, mServer.BaseUrl()}});
        // The first scene's overlay, on whose panel the maintenance dialog shows.
        SceneSingleton<DebugDisplay>::Reset();
        testsupport::WriteShippedObjects(Env(), "First", {"DebugDisplay"}, "Overlay");
        engine::SceneManager::LoadScene("Overlay");
        Step();
    }
    void TearDown() override {
        engine::Settings::Reset();
        ClockTest::TearDown();
        SceneSingleton<DebugDisplay>::Reset();
        // The HTTP client keeps its connection to the server open, and a clean stop would wait
        // for it to time out; nothing of the server's state is needed after the test.
        mServer.Kill();
    }

    static DateTime ServerNow() {
        const auto utc = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        return DateTime::FromLocalMs(utc + 9LL * 3600 * 1000);
    }

    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return done();
    }

    static bool Shown(const std::string& text) { return engine::UiHarness::FindByText(text) != nullptr; }

    DevServer mServer;
};

TEST_F(ClockServerTest, TheServerTimeOfTheNoticeStartsTheClockAndBooksTheTimeAway) {
    mServer.Admin("clock", R"({"offsetSeconds":-3600})");
    const DateTime expected = ServerNow().AddHours(-1);
    Game().lastFinishDate = expected.AddSeconds(-630).ToString(TimeManager::TIME_MANAGE_FORMAT);
    MyDatabase::Instance().GetGameTransactionTable()->Update();
    TimeManager& clock = MakeClock();
    clock.StartManager();
    ASSERT_TRUE(StepUntil([&] { return clock.IsRun(); }));
    // The server's time is taken while the request is out, however long a loaded machine makes
    // that, and comes cut to the second.
    const DateTime answered = ServerNow().AddHours(-1);
    EXPECT_GE(DateTime::TotalSecondsBetween(expected, clock.GetNowTime()), -1.0);
    EXPECT_LE(DateTime::TotalSecondsBetween(answered, clock.GetNowTime()), 1.0);
    EXPECT_EQ(StoredGame().stamina, 530);
}

TEST_F(ClockServerTest, MaintenanceShowsTheServersDialogAndTheClockStaysWaiting) {
    mServer.Admin("maintenance", R"({"f":true,"t":"メンテナンス中","m":"終了までお待ちください"})");
    TimeManager& clock = MakeClock();
    clock.StartManager();
    ASSERT_TRUE(StepUntil([&] { return Shown("メンテナンス中") && Shown("終了までお待ちください"); }));
    EXPECT_FALSE(clock.IsRun());
}

TEST_F(ClockServerTest, NoServerEndsInTheNetworkErrorDialog) {
    mServer.Stop();
    TimeManager& clock = MakeClock();
    clock.StartManager();
    ASSERT_TRUE(StepUntil([&] {
        return Shown(TextManager::Get(TextManager::KEY::LABEL_ERROR)) &&
               Shown(TextManager::Get(TextManager::KEY::DESC_NETWORK_ERROR));
    }));
    EXPECT_FALSE(clock.IsRun());
}

} // namespace
} // namespace clocktest
