/*
 * Times what the game clock does when the game resumes on a new day or in a new quest band, the
 * walk that looks for new quests, and the clock's cost per frame. ClockBench holds the engine, a
 * seeded scratch database and the source that supplies the date, and it freezes the stopwatch. A
 * benchmark moves time by giving ResumeAt a new date. After the first resume, a pause has to
 * precede each further one, and the saved game row is set back before every pass over a day.
 */
#include "bench/support/ReplayingNoticeSource.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/DungeonMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/master/MonsterMasterData.h"
#include "data/tables/master/QuestFixedMasterData.h"
#include "data/tables/master/QuestMasterData.h"
#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/NpcTransactionData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Stopwatch.h"
#include "model/clock/QuestManager.h"
#include "model/clock/TimeManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int CLEARED_DUNGEONS = 40;
// Must not exceed RANDOM_QUESTS, since the offers are made in the loop that creates the quests.
// The 20 quests left over start without an offer.
constexpr int OPEN_QUESTS = 60;
constexpr int RANDOM_QUESTS = 80;
constexpr int MONSTERS = 50;

// A game database in a temporary folder, opened as the game's, with a player, 40 cleared
// dungeons, 80 random quests of which 60 are on offer, and a monster pool of 50 monsters.
class ClockBench {
    // Declared first, so it is built before the engine and destroyed after it. The constructor
    // also needs its folder and database from the start.
    ScratchDatabase mScratch{"clock-bench"};

public:
    ClockBench() {
        engine::PreferenceStore::Reset();
        // The preferences go into the scratch folder. The Reset before this line drops what an
        // earlier benchmark in the same process may have left in the shared store.
        engine::PreferenceStore::SetFile(mScratch.Dir() / "preferences.json");
        UserData::SetUserId("bench");
        Seed(mScratch.Db());
        mScratch.OpenAsGameDatabase();
        // The lambda captures this, so the source has to be replaced before the object dies; the
        // destructor does that. Both time sources are in place before the TimeManager component is
        // added.
        engine::Stopwatch::SetSource([this] { return mRealTime; });
        TimeManager::SetNoticeSource(&mSource);
        mClock = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
    }

    // The pause comes first, while the notice source and the database are still there for the
    // clock to use. The global hooks are then released, because they refer to members that are
    // destroyed right after this body.
    ~ClockBench() {
        mClock->OnApplicationPause(true);
        TimeManager::SetNoticeSource(nullptr);
        engine::Stopwatch::UseSystemSource();
        engine::PreferenceStore::Reset();
    }

    // Paused a minute before midnight of a day whose bands are all taken.
    void CloseBeforeMidnight() {
        // Pausing comes before the edits below, so anything the pause writes to the game row is
        // overwritten by them and not the other way round.
        mClock->OnApplicationPause(true);
        GameTransactionData& game = MyDatabase::Instance().GetGameTransactionTable()->GetData();
        // The resume at 00:00:30 comes 90 seconds after this moment, which holds one whole minute
        // to book.
        game.lastFinishDate = "2026-05-01 23:59:00";
        game.questDate = "20260501";
        game.questTimezoneFlgs = "0.0.0";
        MyDatabase::Instance().GetGameTransactionTable()->Update();
        // Takes away what the previous pass drew. Otherwise the offers would pile up and each pass
        // would work on a larger table than the one before.
        RemoveDayOffers();
    }

    void RemoveDayOffers() {
        // The pattern matches by the day an offer was made. The seeded offers are dated 1 May, so
        // they stay and the count returns to 60.
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(
            "DELETE FROM QuestTransaction WHERE occerDate LIKE ?;", {std::string("2026-05-02%")});
    }

    void ResumeAt(const std::string& now) {
        // The date has to be in place before the clock is woken on the next line.
        mSource.mNotice.d = now;
        mClock->OnApplicationPause(false);
    }

    // The stopwatch stands still, so the waits end every second but no minute ever falls due.
    void Frame() { mEngine.Step(1.0f / 60.0f); }

    TimeManager& Clock() { return *mClock; }

private:
    // Writes the records in batches of at most 50 rows, one statement per batch. The values are
    // laid end to end in row order to match the statement's placeholders: 80 quests become one
    // batch of 50 and one of 30. An empty list runs no statement.
    template <class T>
    static void InsertAll(SqliteDatabase& db, const std::vector<T>& records) {
        const TableSchema<T>& schema = T::Schema();
        for (std::size_t start = 0; start < records.size(); start += 50) {
            const std::size_t end = std::min(records.size(), start + 50);
            std::vector<DbParam> values;
            for (std::size_t i = start; i < end; ++i) {
                for (DbParam& value : schema.Values(records[i])) {
                    values.push_back(std::move(value));
                }
            }
            // The SQL is built for the batch's real size, as a shorter last batch needs fewer
            // placeholders.
            db.ExecuteNonQuery(schema.ReplaceRowsSql(end - start), values);
        }
    }

    // The rows refer to each other by id: every dungeon, quest and offer points at dungeon pool 1,
    // and every quest at NPC 1. Changing one of these ids means changing its users too.
    static void Seed(SqliteDatabase& db) {
        GameTransactionData game;
        game.id = GameTransactionTable::GAME_ROW_ID;
        game.level = 300;
        game.stamina = 100;
        game.totalPlayTime = "0";
        InsertAll(db, std::vector<GameTransactionData>{game});
        InsertAll(db, std::vector<NpcTransactionData>{{1, false}});
        DungeonSubMasterData pool;
        pool.id = 1;
        pool.kindIds = "1.2.3";
        pool.typeIds = "1.2";
        pool.minClass = 1;
        pool.maxClass = 5;
        InsertAll(db, std::vector<DungeonSubMasterData>{pool});
        std::vector<MonsterMasterData> monsters;
        for (int id = 1; id <= MONSTERS; ++id) {
            MonsterMasterData monster;
            monster.id = id;
            // The remainders keep each monster inside the pool above: kinds 1 to 3, types 1 to 2,
            // classes 1 to 5. Monster 7, for example, gets kind 2, type 2 and class 3.
            monster.kind = 1 + id % 3;
            monster.type = 1 + id % 2;
            monster.cls = 1 + id % 5;
            monsters.push_back(monster);
        }
        InsertAll(db, monsters);
        std::vector<DungeonMasterData> dungeons;
        std::vector<DungeonClearTransactionData> cleared;
        for (int id = 1; id <= CLEARED_DUNGEONS; ++id) {
            DungeonMasterData dungeon;
            dungeon.id = id;
            dungeon.dungeonSubId = 1;
            dungeons.push_back(dungeon);
            DungeonClearTransactionData clear;
            clear.dungeonId = id;
            clear.releaseFlg = true;
            clear.clearFlg = true;
            cleared.push_back(clear);
        }
        InsertAll(db, dungeons);
        InsertAll(db, cleared);
        std::vector<QuestMasterData> quests;
        std::vector<QuestTransactionData> offers;
        for (int id = 1; id <= RANDOM_QUESTS; ++id) {
            QuestMasterData quest;
            quest.id = id;
            quest.kind = QuestManager::KIND_RANDOM;
            quest.npcId = 1;
            quest.dungeonSubIds = "1";
            quest.rewardKinds = "4.4";
            quest.rewardIds = "1.2";
            quest.rewardItemNums = "1.2";
            quests.push_back(quest);
            if (id <= OPEN_QUESTS) {
                QuestTransactionData offer;
                offer.questId = id;
                offer.level = 100;
                offer.floor = 50;
                offer.bossId = 1;
                offer.dungeonSubId = 1;
                offer.occerDate = "2026-05-01 16:00:00";
                // Later than any date the benchmarks resume at, so the seeded offers do not run
                // out during a run.
                offer.finishDate = "2026-05-09 04:00:00";
                offers.push_back(offer);
            }
        }
        InsertAll(db, quests);
        InsertAll(db, offers);
    }

    engine::Engine mEngine;
    ReplayingNoticeSource mSource;
    TimeManager* mClock = nullptr;
    // Nothing advances this value, so the stopwatch reads one second for the whole run.
    std::chrono::nanoseconds mRealTime{1'000'000'000};
};

// A resume just past midnight: a minute booked, the daily flags reset, the login day counted
// and band 0's three random quests drawn and written, with 60 quests on offer.
void BM_DayChangeAtResume(benchmark::State& state) {
    ClockBench bench;
    // This first resume is not timed. It sets the clock running, so that the pause at the start of
    // each pass has something to stop.
    bench.ResumeAt("2026-05-01 23:00:00");
    for (auto _ : state) {
        state.PauseTiming();
        bench.CloseBeforeMidnight();
        state.ResumeTiming();
        bench.ResumeAt("2026-05-02 00:00:30");
    }
}
BENCHMARK(BM_DayChangeAtResume)->Unit(benchmark::kMillisecond);

// A whole day of bands: the resume past midnight (reset and band 0), then resumes at 08:00:30 and
// 16:00:30, each drawing and writing three random quests.
void BM_DayOfThreeBands(benchmark::State& state) {
    ClockBench bench;
    bench.ResumeAt("2026-05-01 23:00:00");
    for (auto _ : state) {
        state.PauseTiming();
        bench.CloseBeforeMidnight();
        state.ResumeTiming();
        bench.ResumeAt("2026-05-02 00:00:30");
        // The pauses between the bands lie inside the timed part, so the result covers three
        // resumes and two pauses.
        bench.Clock().OnApplicationPause(true);
        bench.ResumeAt("2026-05-02 08:00:30");
        bench.Clock().OnApplicationPause(true);
        bench.ResumeAt("2026-05-02 16:00:30");
        state.PauseTiming();
        bench.RemoveDayOffers();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DayOfThreeBands)->Unit(benchmark::kMillisecond);

// The main menu's scenario walk over 40 cleared dungeons (nothing left to open).
void BM_CheckNewQuest(benchmark::State& state) {
    ClockBench bench;
    bench.ResumeAt("2026-05-01 12:00:00");
    for (auto _ : state) {
        QuestManager::CheckNewQuest();
    }
}
BENCHMARK(BM_CheckNewQuest)->Unit(benchmark::kMillisecond);

// One frame with the running clock and nothing due, against one frame without it.
void BM_FrameWithRunningClock(benchmark::State& state) {
    ClockBench bench;
    bench.ResumeAt("2026-05-01 12:00:00");
    for (auto _ : state) {
        bench.Frame();
    }
}
BENCHMARK(BM_FrameWithRunningClock)->Unit(benchmark::kMicrosecond);

// The baseline: the difference between this and BM_FrameWithRunningClock is what the clock adds to
// a frame.
void BM_FrameWithoutClock(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWithoutClock)->Unit(benchmark::kMicrosecond);

} // namespace
