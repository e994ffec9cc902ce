/*
 * Drives TimeManager through starts, pauses, resumes and frame steps, and checks what it books
 * into the stored game row. The usual path is to write a closed game state, start the clock, hand
 * it a server time through Answer, let frames run, then read the row back with StoredGame. Time
 * away gives three stamina a minute and running time gives one, with leftover seconds carried
 * between the two. QuestBandTest adds master rows for the random quests that open in three daily
 * bands. The clock is a single instance, so tests that loop over cases destroy it and step the
 * engine before making the next.
 */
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

// Helpers shared by the clock tests; QuestBandTest builds on the same fixture.
class TimeManagerTest : public ClockTest {
protected:
    // The probe sits on its own game object, so a test can destroy it without touching the clock.
    StaminaProbe& Listen(TimeManager& clock) {
        StaminaProbe& probe = engine::GameObject::Create("header").AddComponent<StaminaProbe>();
        clock.AddListener(probe);
        return probe;
    }

    // Sets up the game as it was left at the last close and writes it to the database. An empty
    // lastFinishDate stands for a game with no earlier close, so starting the clock books nothing.
    void SetClosed(const std::string& lastFinishDate, int elapsedSeconds, int stamina) {
        Game().lastFinishDate = lastFinishDate;
        Game().elapsedSeconds = elapsedSeconds;
        Game().stamina = stamina;
        // Today's bands are all taken, so a booking opens no quests.
        Game().questDate = "20260501";
        // One flag per band, where 0 means its quests have already been opened.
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

// Time away is the server time minus lastFinishDate, plus the carried seconds. For the first case
// 630 + 20 = 650 s, which is 10 whole minutes and 50 s left over: 10 * 3 = 30 stamina, so 500
// becomes 530. Twenty seconds more make 670 s, so 11 minutes, 533 and 10 s left.
TEST_F(TimeManagerTest, MinutesAwayAreBookedAtThreeTimesTheRateWhenTheServerTimeArrives) {
    struct Case {
        const char* name;
        std::string lastFinishDate;
        int carried;
        int stamina;
        std::string serverTime;
        int stored;       // stamina afterwards
        int carriedAfter; // seconds not yet booked
        // Listeners are told when at least one whole minute was booked, even if a full bar leaves
        // the value as it was.
        bool told;
    };
    // Limits in the table: 995 + 15 stops at 1000, 1200 is not cut down, and -5 is raised to 0
    // without the gain. With the server behind, -30 + 20 leaves -10 s carried, which later time
    // must first make up.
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

        // The seconds not yet booked are read from the row that the pause writes. No frame has run
        // since the answer, so lastFinishDate equals the server time exactly.
        Pause();
        const GameTransactionData stored = StoredGame();
        EXPECT_EQ(stored.elapsedSeconds, c.carriedAfter);
        EXPECT_EQ(stored.lastFinishDate, c.serverTime);
        // The clock is destroyed before Resume, and Step completes the destruction. Without it the
        // next MakeClock would find a living instance and its own clock would be marked for
        // destruction.
        engine::Destroy(clock.GetGameObject());
        engine::Destroy(probe.GetGameObject());
        Resume();
        Step();
    }
}

// While running, a minute gives one stamina, not the three given for time away. Second 59 must
// change nothing, second 60 books 501, and two further minutes are told one by one as 502 and 503.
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

// With the time scale at 0 the one-second wait cannot end, so 300 frames of 0.25 s (75 s) pass
// uncounted at first. The first wait that ends afterwards takes them in: 10 + 75 + 1 = 86 s, which
// holds one whole minute.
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

// 200 frames of 0.3 s make 60 s. Counting one second per finished wait would give only 60 / 1.2 =
// 50, so the lower bound of 59 proves that the surplus is kept.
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

// Adds the smallest master data that lets a random quest be built: one NPC, one monster pool, one
// monster that fits it, and four quests naming them. A band opens three quests, so four candidates
// leave one undrawn.
class QuestBandTest : public TimeManagerTest {
protected:
    void SetUp() override {
        TimeManagerTest::SetUp();
        Insert(NpcTransactionData{1, false});
        DungeonSubMasterData pool;
        pool.id = 1;
        pool.kindIds = "1";
        pool.typeIds = "1";
        pool.minClass = 1;
        pool.maxClass = 1;
        Insert(pool);
        // Kind, type and class match the pool above, which makes this its one candidate.
        MonsterMasterData monster;
        monster.id = 11;
        monster.kind = 1;
        monster.type = 1;
        monster.cls = 1;
        Insert(monster);
        for (int id = 1; id <= 4; ++id) {
            QuestMasterData quest;
            quest.id = id;
            quest.kind = QuestManager::KIND_RANDOM;
            quest.npcId = 1;
            quest.dungeonSubIds = "1";
            quest.rewardKinds = "4";
            quest.rewardIds = "1";
            quest.rewardItemNums = "1";
            Insert(quest);
        }
    }

    // The part of a stored quest that the band tests compare; the defaulted == lets whole vectors
    // be compared.
    struct Offer {
        int questId;
        std::string occerDate, finishDate;
        bool operator==(const Offer&) const = default;
    };
    // Ordered by questId, so the comparison does not depend on the order of insertion.
    static std::vector<Offer> Offers() {
        std::vector<Offer> offers;
        const DataTable table = Db().ExecuteQuery("SELECT * FROM QuestTransaction ORDER BY questId;");
        for (const DataRow& row : table.Rows()) {
            QuestTransactionData data;
            data.PutData(row);
            offers.push_back({data.questId, data.occerDate, data.finishDate});
        }
        return offers;
    }
};

// The bands start at 00:00, 08:00 and 16:00, and their quests end 12 hours after the band starts,
// not after the clock noticed it. Opening a band turns its flag from 1 to 0. On a new day the
// flags go back to 1.1.1 before the current band opens, so midnight stores 0.1.1 and a first start
// at 17:10 stores 1.1.0. A new day also clears the limited flags and adds one login day.
TEST_F(QuestBandTest, EachBandOpensThreeRandomQuestsOnceAndANewDayResetsTheFlags) {
    struct Case {
        const char* name;
        std::string questDate, flags, limited;
        std::string lastFinishDate, serverTime;
        std::string flagsAfter, questDateAfter, limitedAfter;
        int loginDays;
        std::string occer, finish; // empty: no band opened
    };
    const std::vector<Case> cases{
        {"08:00:30 opens band 1", "20260501", "0.1.1", "3.0.0.0.0.0.0.0.0.0", "2026-05-01 07:59:30",
         "2026-05-01 08:00:30", "0.0.1", "20260501", "3.0.0.0.0.0.0.0.0.0", 5, "2026-05-01 08:00:00",
         "2026-05-01 20:00:00"},
        {"16:00 opens band 2, finishing tomorrow", "20260501", "0.0.1", "3.0.0.0.0.0.0.0.0.0",
         "2026-05-01 15:59:00", "2026-05-01 16:00:00", "0.0.0", "20260501", "3.0.0.0.0.0.0.0.0.0", 5,
         "2026-05-01 16:00:00", "2026-05-02 04:00:00"},
        {"band already taken", "20260501", "0.0.1", "3.0.0.0.0.0.0.0.0.0", "2026-05-01 09:00:00",
         "2026-05-01 09:05:00", "0.0.1", "20260501", "3.0.0.0.0.0.0.0.0.0", 5, "", ""},
        {"midnight resets and opens band 0", "20260501", "0.0.0", "3.1.0.0.0.0.0.0.0.2",
         "2026-05-01 23:59:00", "2026-05-02 00:00:10", "0.1.1", "20260502", "0.0.0.0.0.0.0.0.0.0", 6,
         "2026-05-02 00:00:00", "2026-05-02 12:00:00"},
        {"first day ever opens the current band", "", "", "", "2026-05-01 17:00:00", "2026-05-01 17:10:00",
         "1.1.0", "20260501", "0.0.0.0.0.0.0.0.0.0", 6, "2026-05-01 16:00:00", "2026-05-02 04:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db().ExecuteNonQuery("DELETE FROM QuestTransaction;");
        // Cleared and saved in each case, or the flag set by an earlier case would satisfy the
        // check at the end.
        UserData::SetExistNewQuestFlg(false);
        UserData::Save();
        Game().questDate = c.questDate;
        Game().questTimezoneFlgs = c.flags;
        Game().questLimitedFlgs = c.limited;
        Game().totalLoginDate = 5;
        Game().lastFinishDate = c.lastFinishDate;
        Game().elapsedSeconds = 0;
        MyDatabase::Instance().GetGameTransactionTable()->Update();
        // assign drops draws left over from the case before, so the quest picks start from a known
        // queue.
        mRandom->mQueue.assign(18, 0);

        TimeManager& clock = RunningClock(c.serverTime);

        const GameTransactionData stored = StoredGame();
        EXPECT_EQ(stored.questTimezoneFlgs, c.flagsAfter);
        EXPECT_EQ(stored.questDate, c.questDateAfter);
        EXPECT_EQ(stored.questLimitedFlgs, c.limitedAfter);
        EXPECT_EQ(stored.totalLoginDate, c.loginDays);
        std::vector<Offer> expected;
        if (!c.occer.empty()) {
            // Quest draws of 0 take the first remaining candidate each time: 1, 2, 3.
            for (int id = 1; id <= 3; ++id) {
                expected.push_back({id, c.occer, c.finish});
            }
        }
        EXPECT_EQ(Offers(), expected);
        // Reloading from the file proves that the new-quest flag was saved and not merely set in
        // memory.
        engine::PreferenceStore::Reset();
        engine::PreferenceStore::Load(mDir / "preferences.json");
        EXPECT_EQ(UserData::ExistNewQuestFlg(), !c.occer.empty());

        engine::Destroy(clock.GetGameObject());
        Step();
    }
}

// Here the band opens from the minute booking of a running clock rather than from a start. At
// 07:59:59 nothing is open; the next second completes the minute and reaches 08:00:00.
TEST_F(QuestBandTest, RunningClockOpensTheNextBandAtItsFirstMinute) {
    Game().questDate = "20260501";
    Game().questTimezoneFlgs = "0.1.1";
    MyDatabase::Instance().GetGameTransactionTable()->Update();
    TimeManager& clock = RunningClock("2026-05-01 07:59:00");
    Run(59.0f);
    EXPECT_TRUE(Offers().empty());
    mRandom->mQueue.assign(18, 0);
    Run(1.0f);
    EXPECT_EQ(clock.GetNowTime().ToString(TimeManager::TIME_MANAGE_FORMAT), "2026-05-01 08:00:00");
    EXPECT_EQ(Offers().size(), 3u);
    EXPECT_EQ(StoredGame().questTimezoneFlgs, "0.0.1");
}

// Draws of 0 pick quests 1, 2 and 3, so quest 1 is sound and already drawn when quest 2 fails. It
// must still not be stored: a band is written whole or not at all.
TEST_F(QuestBandTest, ADataFaultInABandWritesNoneOfItsQuestsAndLeavesTheClockCounting) {
    // The second quest drawn names a missing monster pool.
    Db().ExecuteNonQuery("UPDATE QuestMaster SET dungeonSubIds = '99' WHERE id = 2;");
    Game().questDate = "20260501";
    Game().questTimezoneFlgs = "0.1.1";
    MyDatabase::Instance().GetGameTransactionTable()->Update();
    TimeManager& clock = RunningClock("2026-05-01 07:59:00");
    mRandom->mQueue.assign(40, 0);
    Run(60.0f);
    EXPECT_EQ(ExceptionCount(), 1);
    EXPECT_TRUE(Offers().empty());
    // The flag stays 1, so the band does not count as opened, while the stamina of the same minute
    // is booked.
    EXPECT_EQ(StoredGame().questTimezoneFlgs, "0.1.1");
    EXPECT_EQ(StoredGame().stamina, 501);
    // A second minute shows that the exception did not end the counting task.
    Run(60.0f);
    EXPECT_EQ(clock.GetLatestPlayTime(), 120);
    EXPECT_EQ(StoredGame().stamina, 502);
}

// Follows one player through start, pause, resume and pause. A notice kept from earlier serves the
// first start without a request: 10 minutes away give 30 stamina. After a resume the clock has to
// ask for a fresh time.
TEST_F(TimeManagerTest, FirstStartTakesTheKeptNoticeAndLaterStartsAskTheServer) {
    SetClosed("2026-05-01 10:00:00", 0, 500);
    mNotices.mKept = Notice("2026-05-01 10:10:00");
    TimeManager& clock = MakeClock();
    clock.StartManager();
    EXPECT_TRUE(clock.IsRun());
    EXPECT_EQ(mNotices.mRequests, 0);
    EXPECT_EQ(StoredGame().stamina, 530);
    // The screen is kept awake while the clock runs and handed back to the system setting on a
    // pause.
    EXPECT_EQ(engine::Application::GetSleepTimeout(), engine::Application::SLEEP_TIMEOUT_NEVER);
    // Starting a clock that already runs must neither ask the server nor book again.
    clock.StartManager();
    EXPECT_EQ(mNotices.mRequests, 0);

    Run(30.0f);
    Pause();
    EXPECT_EQ(engine::Application::GetSleepTimeout(), engine::Application::SLEEP_TIMEOUT_SYSTEM);
    GameTransactionData stored = StoredGame();
    EXPECT_EQ(stored.lastFinishDate, "2026-05-01 10:10:30");
    EXPECT_EQ(stored.totalPlayTime, "30");
    EXPECT_EQ(stored.elapsedSeconds, 30);

    Resume();
    EXPECT_FALSE(clock.IsRun());
    EXPECT_EQ(mNotices.mRequests, 1);
    // Until the answer comes, the time stands where the pause left it.
    EXPECT_EQ(clock.GetNowTime().ToString(TimeManager::TIME_MANAGE_FORMAT), "2026-05-01 10:10:30");
    // 2 minutes 40 seconds later, with 30 seconds carried: 3 minutes booked, 10 seconds carried.
    Answer("2026-05-01 10:13:10");
    EXPECT_TRUE(clock.IsRun());
    EXPECT_EQ(StoredGame().stamina, 539);
    // The play time restarts at 0 with each run, while totalPlayTime adds the runs up: 30 + 50 =
    // 80 below.
    EXPECT_EQ(clock.GetLatestPlayTime(), 0);
    // The 10 s carried plus these 50 s fill a minute, which is booked at the running rate of one.
    Run(50.0f);
    EXPECT_EQ(StoredGame().stamina, 540);
    Pause();
    stored = StoredGame();
    EXPECT_EQ(stored.totalPlayTime, "80");
    EXPECT_EQ(stored.lastFinishDate, "2026-05-01 10:14:00");
}

// A pause before the first answer gives up that request, so the resume must send another or the
// clock would wait forever.
TEST_F(TimeManagerTest, PauseWhileWaitingForTheServerTimeAsksAgainOnResume) {
    SetClosed("2026-05-01 10:00:00", 0, 500);
    TimeManager& clock = MakeClock();
    clock.StartManager();
    ASSERT_EQ(mNotices.mRequests, 1);
    Pause();
    EXPECT_EQ(engine::Application::GetSleepTimeout(), engine::Application::SLEEP_TIMEOUT_SYSTEM);
    // Dropped while paused.
    Answer("2026-05-01 10:10:00");
    EXPECT_FALSE(clock.IsRun());
    // The pause wrote no new date, since the clock had no server time yet. Storing one here would
    // lose the 10 minutes booked after the resume.
    EXPECT_EQ(StoredGame().lastFinishDate, "2026-05-01 10:00:00");

    Resume();
    EXPECT_EQ(mNotices.mRequests, 2);
    Answer("2026-05-01 10:10:00");
    EXPECT_TRUE(clock.IsRun());
    EXPECT_EQ(StoredGame().stamina, 530);
    // The first request's reply arriving late books nothing again.
    Answer("2026-05-01 10:10:00");
    // A late failure is ignored too: the clock runs and no dialog appears.
    clock.OnErrorGetJsonData();
    EXPECT_EQ(StoredGame().stamina, 530);
    EXPECT_TRUE(mNotices.mDialogs.empty());
}

// Neither outcome starts the clock or sends another request by itself, so the count stays at 1.
// After the maintenance dialog the clock still waits, which is why the error that follows is
// handled and shows a second dialog.
TEST_F(TimeManagerTest, MaintenanceOrAFailedRequestShowsTheDialogAndLeavesTheClockWaiting) {
    TimeManager& clock = MakeClock();
    clock.StartManager();
    MaintenanceInfo maintenance = Notice("2026-05-01 10:10:00");
    maintenance.f = true;
    maintenance.t = "メンテナンス中";
    maintenance.m = "しばらくお待ちください";
    maintenance.u = "https://example.invalid/info";
    clock.OnFinishGetJsonData(maintenance);
    EXPECT_FALSE(clock.IsRun());
    ASSERT_EQ(mNotices.mDialogs.size(), 1u);
    EXPECT_EQ(mNotices.mDialogs[0].t, "メンテナンス中");
    EXPECT_EQ(mNotices.mDialogs[0].u, "https://example.invalid/info");

    clock.OnErrorGetJsonData();
    EXPECT_FALSE(clock.IsRun());
    ASSERT_EQ(mNotices.mDialogs.size(), 2u);
    // No text table is loaded in tests, so a text reads as its key.
    EXPECT_EQ(mNotices.mDialogs[1].t, "LABEL_ERROR");
    EXPECT_EQ(mNotices.mDialogs[1].m, "DESC_NETWORK_ERROR");
    EXPECT_TRUE(mNotices.mDialogs[1].u.empty());
    EXPECT_FALSE(mNotices.mDialogs[1].f);
    EXPECT_EQ(mNotices.mRequests, 1);
}

// The same two outcomes after a resume, where the clock already has a time it could wrongly go on
// counting from.
TEST_F(TimeManagerTest, AtResumeAFlaggedOrFailedNoticeShowsTheDialogAndCountingStaysStopped) {
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed request" : "maintenance flag");
        mNotices.mDialogs.clear();
        SetClosed("", 0, 500);
        TimeManager& clock = RunningClock("2026-05-01 10:00:00");
        Run(5.0f);
        Pause();
        Resume();
        if (failed) {
            clock.OnErrorGetJsonData();
        } else {
            // Booking this time would be visible: 1795 s away plus 5 s carried make 30 minutes, so
            // stamina would read 590 instead of 500.
            MaintenanceInfo maintenance = Notice("2026-05-01 10:30:00");
            maintenance.f = true;
            maintenance.t = "メンテナンス中";
            clock.OnFinishGetJsonData(maintenance);
        }
        ASSERT_EQ(mNotices.mDialogs.size(), 1u);
        EXPECT_EQ(mNotices.mDialogs[0].t, failed ? "LABEL_ERROR" : "メンテナンス中");
        EXPECT_FALSE(clock.IsRun());
        // Two minutes of frames would book two stamina if counting had gone on.
        Run(120.0f);
        EXPECT_EQ(StoredGame().stamina, 500);
        engine::Destroy(clock.GetGameObject());
        Step();
    }
}

// The bad dates are an empty text, a text that is no date, and a well-formed one with month 13.
// None may start the clock.
TEST_F(TimeManagerTest, AnUnreadableServerTimeIsAskedForAgainTwoRealSecondsLater) {
    for (const std::string date : {"", "not a date", "2026-13-01 10:00:00"}) {
        SCOPED_TRACE(date);
        mNotices.mRequests = 0;
        TimeManager& clock = MakeClock();
        clock.StartManager();
        Answer(date);
        EXPECT_FALSE(clock.IsRun());
        engine::Time::SetTimeScale(0.0f); // a paused battle does not hold the retry
        // Seven frames of 0.25 s reach 1.75 s, just short of the retry. The next reaches 2 s, and
        // one more leaves a frame for the request to go out.
        for (int i = 0; i < 7; ++i) {
            Tick(0.25f, 0.25f);
        }
        EXPECT_EQ(mNotices.mRequests, 1);
        Tick(0.25f, 0.25f);
        Tick(0.25f, 0.25f);
        EXPECT_EQ(mNotices.mRequests, 2);
        // The time scale is global, so it is put back before the next case.
        engine::Time::SetTimeScale(1.0f);
        Answer("2026-05-01 10:00:00");
        EXPECT_TRUE(clock.IsRun());
        engine::Destroy(clock.GetGameObject());
        Step();
    }
}

// Five seconds would be enough for the two-second retry to fire. The count of 2 after the resume
// shows that the resume asks once and the old retry does not add a third request.
TEST_F(TimeManagerTest, APauseCancelsAPendingRetry) {
    TimeManager& clock = MakeClock();
    clock.StartManager();
    Answer("garbage");
    Pause();
    Run(5.0f);
    EXPECT_EQ(mNotices.mRequests, 1);
    Resume();
    EXPECT_EQ(mNotices.mRequests, 2);
    Answer("2026-05-01 10:00:00");
    EXPECT_TRUE(clock.IsRun());
}

// The clock itself runs and keeps time, but neither the 10 minutes away nor the first running
// minute is booked. After GameStart only the new minute counts, giving 501 and not 502, while the
// stored date covers both minutes.
TEST_F(TimeManagerTest, WithoutAPlayerNothingIsBookedOrStoredUntilTheGameStarts) {
    UserData::SetUserId("");
    SetClosed("2026-05-01 10:00:00", 0, 500);
    TimeManager& clock = RunningClock("2026-05-01 10:10:00");
    StaminaProbe& probe = Listen(clock);
    Run(60.0f);
    EXPECT_EQ(StoredGame().stamina, 500);
    EXPECT_TRUE(probe.mSeen.empty());
    TimeManager::GameStart();
    Run(60.0f);
    EXPECT_EQ(StoredGame().stamina, 501);
    EXPECT_EQ(probe.mSeen, std::vector<int>{501});
    Pause();
    EXPECT_EQ(StoredGame().lastFinishDate, "2026-05-01 10:12:00");
}

// A pause without a player must leave the whole row alone, the 7 carried seconds included,
// although 90 s have run.
TEST_F(TimeManagerTest, NoPlayerAtAllStoresNothingOnPause) {
    UserData::SetUserId("");
    SetClosed("2026-05-01 10:00:00", 7, 500);
    RunningClock("2026-05-01 10:10:00");
    Run(90.0f);
    Pause();
    const GameTransactionData stored = StoredGame();
    EXPECT_EQ(stored.lastFinishDate, "2026-05-01 10:00:00");
    EXPECT_EQ(stored.elapsedSeconds, 7);
    EXPECT_EQ(stored.totalPlayTime, "0");
}

// Destruction has to store the state just as a pause does, or closing the game without a pause
// would lose the 5 s.
TEST_F(TimeManagerTest, DestroyingTheClockStoresItsState) {
    SetClosed("", 0, 500);
    TimeManager& clock = RunningClock("2026-05-01 10:00:00");
    Run(5.0f);
    engine::Destroy(clock.GetGameObject());
    Step();
    EXPECT_EQ(StoredGame().lastFinishDate, "2026-05-01 10:00:05");
    EXPECT_EQ(StoredGame().elapsedSeconds, 5);
    EXPECT_EQ(TimeManager::Instance(), nullptr);
}

// Asking for the instance when there is none gives null without logging an error. A second clock
// is marked for destruction at once, and the first survives a scene change.
TEST_F(TimeManagerTest, OneClockPerProcessFoundInTheScenesAndSwitchedOff) {
    const int errorsBefore = Env().CountOf(engine::LogKind::Error);
    EXPECT_EQ(TimeManager::Instance(), nullptr);
    EXPECT_EQ(Env().CountOf(engine::LogKind::Error), errorsBefore);
    TimeManager& first = MakeClock();
    EXPECT_EQ(TimeManager::Instance(), &first);
    EXPECT_FALSE(first.IsEnabled());
    TimeManager& copy = MakeClock();
    EXPECT_TRUE(copy.GetGameObject().IsMarkedForDestroy());
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_EQ(TimeManager::Instance(), &first);
    // Its task runs on while the component is switched off.
    first.StartManager();
    Answer("2026-05-01 10:00:00");
    Run(3.0f);
    EXPECT_EQ(first.GetLatestPlayTime(), 3);
    // The scene registry outlives the test, so the entry is taken out again.
    engine::SceneManager::UnregisterScene("Next");
}

// Covers three ways for a listener to leave: removing itself inside the callback, being destroyed
// without a word, and ClearListener. The kept probe is registered after the other two, so it also
// shows that their leaving does not cut the round short.
TEST_F(TimeManagerTest, ListenersAreHeldWeaklyAndMayLeaveWhileBeingTold) {
    class Leaver : public engine::Component, public TimeManagerEventListener {
    public:
        void OnStaminaChange(int nowStamina) override {
            ++mCalls;
            TimeManager::Instance()->RemoveListener(*this);
        }
        int mCalls = 0;
    };
    SetClosed("", 0, 500);
    TimeManager& clock = RunningClock("2026-05-01 10:00:00");
    Leaver& leaver = engine::GameObject::Create("leaver").AddComponent<Leaver>();
    clock.AddListener(leaver);
    StaminaProbe& gone = Listen(clock);
    StaminaProbe& kept = Listen(clock);
    engine::Destroy(gone.GetGameObject());
    Step();
    Run(120.0f);
    // Two minutes were booked, but the listener left during the first call.
    EXPECT_EQ(leaver.mCalls, 1);
    EXPECT_EQ(kept.mSeen, (std::vector<int>{501, 502}));
    clock.ClearListener();
    Run(60.0f);
    EXPECT_EQ(kept.mSeen.size(), 2u);
}

} // namespace
} // namespace clocktest
