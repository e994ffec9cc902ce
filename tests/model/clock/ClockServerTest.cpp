#include "engine/platform/Settings.h"
#include "model/clock/TimeManager.h"
#include "tests/model/clock/ClockFixture.h"
#include "tests/support/LoopbackHttpServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace clocktest {
namespace {

constexpr const char* NOTICE_PATH = "/resources/maintenanceinfo_android.php";

// The clock against a real server on loopback, through the game's own notice request.
class ClockServerTest : public ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        TimeManager::SetNoticeSource(nullptr);
        engine::Settings::SetForTest({{engine::Settings::SERVER_BASE_URL, mServer.BaseUrl()}});
    }
    void TearDown() override {
        engine::Settings::Reset();
        ClockTest::TearDown();
    }

    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return done();
    }

    testsupport::LoopbackHttpServer mServer;
};

TEST_F(ClockServerTest, TheServerTimeOfTheNoticeStartsTheClock) {
    Game().lastFinishDate = "2026-05-01 10:00:00";
    MyDatabase::Instance().GetGameTransactionTable()->Update();
    mServer.Serve(NOTICE_PATH, R"({"f":false,"t":"","m":"","d":"2026/05/01 10:10:00","v":[5]})");
    TimeManager& clock = MakeClock();
    clock.StartManager();
    ASSERT_TRUE(StepUntil([&] { return clock.IsRun(); }));
    EXPECT_EQ(clock.GetNowTime().ToString(TimeManager::TIME_MANAGE_FORMAT), "2026-05-01 10:10:00");
    EXPECT_EQ(StoredGame().stamina, 530);
    EXPECT_EQ(mServer.CountOf(NOTICE_PATH), 1);
}

TEST_F(ClockServerTest, NoNoticeAfterThreeTriesEndsInTheErrorDialog) {
    mServer.Serve(NOTICE_PATH, "", 503);
    TimeManager& clock = MakeClock();
    clock.StartManager();
    const auto dialogShown = [&] {
        for (const engine::LogEntry& entry : Env().Logs()) {
            if (entry.text.find("maintenance: LABEL_ERROR / DESC_NETWORK_ERROR") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(StepUntil(dialogShown));
    EXPECT_EQ(mServer.CountOf(NOTICE_PATH), 3);
    EXPECT_FALSE(clock.IsRun());
}

} // namespace
} // namespace clocktest
