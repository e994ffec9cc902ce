#include "model/clock/TimeManager.h"

#include "data/sqlite/DbColumn.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/MonsterMasterData.h"
#include "data/tables/master/QuestMasterData.h"
#include "data/tables/player/NpcTransactionData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "model/clock/QuestManager.h"
#include "tests/model/clock/ClockFixture.h"

#include <string>
#include <vector>

namespace clocktest {
namespace {

class TimeManagerTest : public ClockTest {
protected:
    StaminaProbe& Listen(TimeManager& clock) {
        StaminaProbe& probe = engine::GameObject::Create("header").AddComponent<StaminaProbe>();
        clock.AddListener(probe);
        return probe;
    }

    void SetClosed(const std::string& lastFinishDate, int elapsedSeconds, int stamina) {
        Game().lastFinishDate = lastFinishDate;
        Game().elapsedSeconds = elapsedSeconds;
        Game().stamina = stamina;
        // Today's bands are all taken, so a booking opens no quests.
        Game().questDate = "20260501";
        Game().questTimezoneFlgs = "0.0.0";
        MyDatabase::Instance().GetGameTransactionTable()->Update();
    }

    void Pause() { Env().Engine().SetApplicationPaused(true); }
    void Resume() { Env().Engine().SetApplicationPaused(false); }

    static MaintenanceInfo Notice(const std::string& date) {
        MaintenanceInfo notice;
        notice.d = date;
        return notice;
    }
};

TEST_F(TimeManagerTest, MinutesAwayAreBookedAtThreeTimesTheRateWhenTheServerTimeArrives) {
    struct Case {
        const char* name;
        std::string lastFinishDate;
        int carried;
        int stamina;
        std::string serverTime;
        int stored;       // stamina afterwards
        int carriedAfter; // seconds not yet booked
        bool told;
    };
    const std::vector<Case> cases{
        {"10 min 30 s away, 20 s carried", "2026-05-01 10:00:00", 20, 500, "2026-05-01 10:10:30", 530, 50,
         true},
        {"10 min 50 s away, 20 s carried", "2026-05-01 10:00:00", 20, 500, "2026-05-01 10:10:50", 533, 10,
         true},
        {"capped at the full bar", "2026-05-01 10:00:00", 0, 995, "2026-05-01 10:05:00", 1000, 0, true},
        {"full stays full, still told", "2026-05-01 10:00:00", 0, 1000, "2026-05-01 10:05:00", 1000, 0, true},
        {"above full is left alone", "2026-05-01 10:00:00", 0, 1200, "2026-05-01 10:05:00", 1200, 0, true},
        {"negative becomes 0 and gains nothing", "2026-05-01 10:00:00", 0, -5, "2026-05-01 10:05:00", 0, 0,
         true},
        {"years away fill the bar", "2001-01-01 00:00:00", 0, 10, "2026-05-01 10:05:00", 1000, 0, true},
        {"first start books nothing", "", 20, 500, "2026-05-01 10:10:30", 500, 0, false},
        {"unreadable last date books nothing", "yesterday", 20, 500, "2026-05-01 10:10:30", 500, 0, false},
        {"server behind: carried goes negative", "2026-05-01 10:10:30", 20, 500, "2026-05-01 10:00:00", 500,
         -10, false},
        {"server behind, carried makes it up", "2026-05-01 10:00:40", 50, 500, "2026-05-01 10:00:00", 500, 10,
         false},
        {"carried minute alone", "2026-05-01 10:00:00", 59, 500, "2026-05-01 10:00:01", 503, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClosed(c.lastFinishDate, c.carried, c.stamina);
        TimeManager& clock = MakeClock();
        StaminaProbe& probe = Listen(clock);
        clock.StartManager();
        Answer(c.serverTime);
        ASSERT_TRUE(clock.IsRun());
        EXPECT_EQ(StoredGame().stamina, c.stored);
        EXPECT_EQ(probe.mSeen, c.told ? std::vector<int>{c.stored} : std::vector<int>{});

        Pause();
        const GameTransactionData stored = StoredGame();
        EXPECT_EQ(stored.elapsedSeconds, c.carriedAfter);
        EXPECT_EQ(stored.lastFinishDate, c.serverTime);
        engine::Destroy(clock.GetGameObject());
        engine::Destroy(probe.GetGameObject());
        Resume();
        Step();
    }
}

TEST_F(TimeManagerTest, RunningClockBooksEachMinuteOnceAndCountsPlayTime) {
    SetClosed("", 0, 500);
    TimeManager& clock = RunningClock("2026-05-01 10:00:00");
    StaminaProbe& probe = Listen(clock);
    Run(59.0f);
    EXPECT_EQ(clock.GetLatestPlayTime(), 59);
    EXPECT_EQ(StoredGame().stamina, 500);
    EXPECT_TRUE(probe.mSeen.empty());
    Run(1.0f);
    EXPECT_EQ(clock.GetLatestPlayTime(), 60);
    EXPECT_EQ(clock.GetNowTime().ToString(TimeManager::TIME_MANAGE_FORMAT), "2026-05-01 10:01:00");
    EXPECT_EQ(clock.GetDayString(), "20260501");
    EXPECT_EQ(StoredGame().stamina, 501);
    EXPECT_EQ(probe.mSeen, std::vector<int>{501});
    Run(120.0f);
    EXPECT_EQ(StoredGame().stamina, 503);
    EXPECT_EQ(probe.mSeen, (std::vector<int>{501, 502, 503}));
}

TEST_F(TimeManagerTest, RealTimeOfAPausedTimeScaleIsBookedWhenTheWaitEnds) {
    SetClosed("", 0, 500);
    TimeManager& clock = RunningClock("2026-05-01 10:00:00");
    Run(10.0f);
    ASSERT_EQ(clock.GetLatestPlayTime(), 10);
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 300; ++i) {
        Tick(0.25f, 0.25f);
    }
    EXPECT_EQ(clock.GetLatestPlayTime(), 10);
    engine::Time::SetTimeScale(1.0f);
    Run(1.0f);
    EXPECT_EQ(clock.GetLatestPlayTime(), 86);
    EXPECT_EQ(StoredGame().stamina, 501);
}

TEST_F(TimeManagerTest, SlowFramesLoseNoSecond) {
    SetClosed("", 0, 500);
    TimeManager& clock = RunningClock("2026-05-01 10:00:00");
    // Frames of 0.3 s end each one-second wait 0.2 s late; the stopwatch keeps the surplus.
    for (int i = 0; i < 200; ++i) {
        Tick(0.3f, 0.3f);
    }
    EXPECT_GE(clock.GetLatestPlayTime(), 59);
    EXPECT_LE(clock.GetLatestPlayTime(), 60);
}

} // namespace
} // namespace clocktest
