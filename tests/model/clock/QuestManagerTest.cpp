/*
 * Checks how scenario and random quests are put on offer, using seeded quests, dungeon pools and
 * monsters and reading the offer and clear tables back. SetUp ends by starting a clock at NOW,
 * since new scenario offers and expiry depend on its time. A scenario quest opens by character
 * level or cleared dungeon and takes level, floor and boss from a fixed row, whereas a random
 * quest draws them. Draws must be queued before the call in the order the quest code takes them,
 * and the recorded ranges show how many choices were left at a step.
 */
#include "model/clock/QuestManager.h"

#include "data/sqlite/DbColumn.h"
#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/master/DungeonMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/MonsterMasterData.h"
#include "data/tables/player/NpcTransactionData.h"
#include "data/tables/player/QuestClearTransactionData.h"
#include "data/tables/master/QuestFixedMasterData.h"
#include "data/tables/master/QuestMasterData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "engine/core/GameError.h"
#include "tests/model/clock/ClockFixture.h"

#include <set>
#include <string>
#include <vector>

namespace clocktest {
namespace {

// The clock is started at this time and several offers end on it, which puts expiry right on its
// edge.
constexpr const char* NOW = "2026-05-01 10:00:00";

class QuestManagerTest : public ClockTest {
protected:
    static constexpr int ALIVE_NPC = 1;
    // The true flag in this NPC's row takes its quests out of the random draw.
    static constexpr int DEAD_NPC = 2;

    void SetUp() override {
        ClockTest::SetUp();
        Insert(NpcTransactionData{ALIVE_NPC, false});
        Insert(NpcTransactionData{DEAD_NPC, true});
        // Built from the quest code's own thresholds, so the seed follows them. The floor is the
        // threshold's dungeon times 10, which makes its source recognisable: quest 2001, with
        // dungeon 4, must be offered at floor 40.
        for (const auto& threshold : QuestManager::SCENARIO_THRESHOLDS) {
            QuestMasterData quest = Quest(threshold.questId, QuestManager::KIND_SCENARIO, ALIVE_NPC);
            // One pool in place of the two that Quest() sets, so the pool draw of a scenario quest
            // is over 1.
            quest.dungeonSubIds = "1";
            Insert(quest);
            QuestFixedMasterData fixed;
            fixed.questId = threshold.questId;
            fixed.level = threshold.level;
            fixed.floor = threshold.dungeonId * 10;
            fixed.bossId = 13;
            fixed.expiration = 48;
            Insert(fixed);
        }
        for (int id = 1; id <= 12; ++id) {
            DungeonMasterData dungeon;
            dungeon.id = id;
            dungeon.dungeonSubId = 1;
            Insert(dungeon);
        }
        // A pool admits monsters whose kind and type it lists and whose class lies within its
        // bounds, so pool 2 fits monster 21 alone.
        Insert(Pool(1, "1", "1", 1, 2));
        Insert(Pool(2, "2", "1", 1, 1));
        Insert(Pool(3, "9", "9", 1, 1)); // no monster fits
        Insert(Monster(11, 1, 1, 1));
        Insert(Monster(12, 1, 1, 2));
        // Matches pool 1 by kind, type and class but has the boss flag. The boss draw for pool 1
        // is over 2, not 3, so flagged monsters are left out of it; scenario quests name this one
        // directly through bossId.
        Insert(Monster(13, 1, 1, 1, true));
        Insert(Monster(21, 2, 1, 1));
        mClock = &RunningClock(NOW);
    }

    // The dotted lists are read by position, and one reward draw picks the same position in all
    // three: draw 0 gives kind 4, id 1 and five pieces.
    static QuestMasterData Quest(int id, int kind, int npcId) {
        QuestMasterData quest;
        quest.id = id;
        quest.kind = kind;
        quest.npcId = npcId;
        quest.dungeonSubIds = "1.2";
        quest.rewardKinds = "4.1";
        quest.rewardIds = "1.7";
        quest.rewardItemNums = "5.1";
        return quest;
    }
    static DungeonSubMasterData Pool(int id, const char* kinds, const char* types, int minClass,
                                     int maxClass) {
        DungeonSubMasterData pool;
        pool.id = id;
        pool.kindIds = kinds;
        pool.typeIds = types;
        pool.minClass = minClass;
        pool.maxClass = maxClass;
        return pool;
    }
    static MonsterMasterData Monster(int id, int kind, int type, int cls, bool boss = false) {
        MonsterMasterData monster;
        monster.id = id;
        monster.kind = kind;
        monster.type = type;
        monster.cls = cls;
        monster.bossFlg = boss ? 1 : 0;
        return monster;
    }

    static void Clear(int dungeonId) {
        DungeonClearTransactionData row;
        row.dungeonId = dungeonId;
        row.releaseFlg = true;
        row.clearFlg = true;
        Insert(row);
    }

    struct Offer {
        int questId, level, floor, bossId, dungeonSubId;
        std::string occerDate, finishDate;
        int rewardKind, rewardId, rewardItemNum;
    };
    // Sorted by quest id and not by creation, so offers[0] is the lowest id even when that quest
    // was drawn last.
    static std::vector<Offer> Offers() {
        std::vector<Offer> offers;
        DataTable table = Db().ExecuteQuery("SELECT * FROM QuestTransaction ORDER BY questId;");
        for (const DataRow& row : table.Rows()) {
            QuestTransactionData data;
            data.PutData(row);
            offers.push_back({data.questId, data.level, data.floor, data.bossId, data.dungeonSubId,
                              data.occerDate, data.finishDate, data.rewardKind, data.rewardId,
                              data.rewardItemNum});
        }
        return offers;
    }
    static std::vector<int> OfferIds() {
        std::vector<int> ids;
        for (const Offer& offer : Offers()) {
            ids.push_back(offer.questId);
        }
        return ids;
    }
    // Skips rows with clearFlg set, so a quest seeded as done before is not counted among those a
    // check has just recorded.
    static std::vector<int> ClearRows() {
        std::vector<int> ids;
        DataTable table = Db().ExecuteQuery(
            "SELECT questId FROM QuestClearTransaction WHERE clearFlg = 0 ORDER BY questId;");
        for (const DataRow& row : table.Rows()) {
            ids.push_back(DbColumn::GetIntValue(row, "questId"));
        }
        return ids;
    }
    // Drops the preferences in memory and loads the file again, so a flag that was set but not
    // saved does not count.
    bool SavedNewQuestFlg() {
        engine::PreferenceStore::Reset();
        engine::PreferenceStore::Load(mDir / "preferences.json");
        return UserData::ExistNewQuestFlg();
    }

    TimeManager* mClock = nullptr;
};

// Meeting either threshold is enough. Level 40 passes the 35 of quest 2001 although dungeon 3
// falls short of 4, and dungeon 10 at level 1 opens 2003, 2002 and 2001. A quest that is on offer
// or was offered before ends the walk, so with 2002 done, 2001 stays closed too.
TEST_F(QuestManagerTest, ScenarioWalkOpensFromTheHighestQualifyingQuestDownToTheFirstThatCannotOpen) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> cleared;
        std::vector<int> offered; // already on offer
        std::vector<int> done;    // already offered once (a clear row)
        std::vector<int> opened;
    };
    const std::vector<Case> cases{
        {"level 40, dungeon 3", 40, {3}, {}, {}, {2001}},
        {"level 40, 2001 on offer", 40, {3}, {2001}, {}, {}},
        {"level 70, dungeon 10", 70, {10}, {}, {}, {2001, 2002, 2003}},
        {"largest cleared dungeon counts", 1, {10, 2}, {}, {}, {2001, 2002, 2003}},
        {"stops at 2002 done before", 70, {10}, {}, {2002}, {2003}},
        {"level alone reaches 2004", 220, {}, {}, {}, {2001, 2002, 2003, 2004}},
        {"nothing qualifies", 34, {3}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, and quests opened by an earlier case would stop the walk
        // in a later one.
        Db().ExecuteNonQuery("DELETE FROM QuestTransaction;");
        Db().ExecuteNonQuery("DELETE FROM QuestClearTransaction;");
        Db().ExecuteNonQuery("DELETE FROM DungeonClearTransaction;");
        UserData::SetExistNewQuestFlg(false);
        // Writes the false to the file as well, so a true saved by the previous case cannot pass
        // for this one's result.
        UserData::Save();
        Game().level = c.level;
        for (int dungeon : c.cleared) {
            Clear(dungeon);
        }
        for (int quest : c.offered) {
            // This offer ends at NOW and is still expected after a walk that opens nothing. In the
            // next test an offer ending at NOW is gone after a walk that opens 2001.
            QuestManager::AddNewQuest(quest, 1, 1, 13, 1, NOW, NOW, 4, 1, 1);
        }
        for (int quest : c.done) {
            Insert(QuestClearTransactionData{quest, true});
        }
        // Pool and reward draws of each opened quest.
        for (std::size_t i = 0; i < c.opened.size(); ++i) {
            // A case that opens nothing queues nothing, so a stray draw would throw.
            mRandom->Push(0).Push(1);
        }

        QuestManager::CheckNewQuest();

        std::vector<int> expectedOffers = c.opened;
        expectedOffers.insert(expectedOffers.end(), c.offered.begin(), c.offered.end());
        std::sort(expectedOffers.begin(), expectedOffers.end());
        EXPECT_EQ(OfferIds(), expectedOffers);
        // Opening a scenario quest records a clear row. The offer added straight through
        // AddNewQuest leaves none.
        EXPECT_EQ(ClearRows(), c.opened);
        EXPECT_EQ(SavedNewQuestFlg(), !c.opened.empty());
        EXPECT_TRUE(mRandom->mQueue.empty());
    }
}

TEST_F(QuestManagerTest, ScenarioQuestTakesItsFixedRowAndExpiresAfterItsHours) {
    // Exactly the threshold of quest 2001, so the comparison includes the limit itself.
    Game().level = 35;
    QuestManager::AddNewQuest(9, 1, 1, 13, 1, "2026-05-01 09:59:59", "2026-05-01 10:00:00", 4, 1,
                              1); // expired
    mRandom->Push(0).Push(1);

    QuestManager::CheckNewQuest();

    const std::vector<Offer> offers = Offers();
    ASSERT_EQ(offers.size(), 1u);
    const Offer& offer = offers[0];
    EXPECT_EQ(offer.questId, 2001);
    EXPECT_EQ(offer.level, 35);
    EXPECT_EQ(offer.floor, 40);
    EXPECT_EQ(offer.bossId, 13);
    EXPECT_EQ(offer.dungeonSubId, 1);
    EXPECT_EQ(offer.occerDate, NOW);
    EXPECT_EQ(offer.finishDate, "2026-05-03 10:00:00");
    // The second reward position: kind 1, id 7, one piece.
    EXPECT_EQ(offer.rewardKind, 1);
    EXPECT_EQ(offer.rewardId, 7);
    EXPECT_EQ(offer.rewardItemNum, 1);
    // One pool, then two reward positions; level, floor and boss take no draw.
    EXPECT_EQ(mRandom->mAsked, (std::vector<int>{1, 2}));
}

// Of quests 1 to 5, three are candidates: quest 4 belongs to the dead NPC and quest 5 is on offer.
// The seeded scenario quests are not counted either. The quest range shrinks from 3 to 2 to 1 as
// drawn quests leave the list, so none repeats.
TEST_F(QuestManagerTest, RandomQuestsDrawQuestPoolLevelFloorBossAndRewardInThatOrder) {
    for (int id = 1; id <= 3; ++id) {
        Insert(Quest(id, QuestManager::KIND_RANDOM, ALIVE_NPC));
    }
    Insert(Quest(4, QuestManager::KIND_RANDOM, DEAD_NPC));
    Insert(Quest(5, QuestManager::KIND_RANDOM, ALIVE_NPC));
    QuestManager::AddNewQuest(5, 1, 1, 13, 1, "2026-05-01 09:00:00", "2026-05-01 21:00:00", 4, 1,
                              1); // on offer
    // quest, pool, level, floor, boss, reward, for each of three quests.
    mRandom->Push(1).Push(0).Push(0).Push(0).Push(1).Push(0);
    mRandom->Push(1).Push(1).Push(30).Push(40).Push(0).Push(1);
    mRandom->Push(0).Push(0).Push(15).Push(20).Push(0).Push(0);

    QuestManager::AddNewQuestRandom(100, 3, "2026-05-01 08:00:00", "2026-05-01 20:00:00");

    const std::vector<Offer> offers = Offers();
    ASSERT_EQ(offers.size(), 4u);
    // Quest 2: pool 1 (monsters 11 and 12 fit), lowest level and floor draws, second boss.
    EXPECT_EQ(offers[1].questId, 2);
    EXPECT_EQ(offers[1].dungeonSubId, 1);
    // Level draws 0, 15 and 30 give 65, 80 and 95 percent of character level 100, while floor
    // draws 0, 20 and 40 end at floors 51, 63 and 76.
    EXPECT_EQ(offers[1].level, 65);
    EXPECT_EQ(offers[1].floor, 51);
    EXPECT_EQ(offers[1].bossId, 12);
    EXPECT_EQ(offers[1].rewardKind, 4);
    EXPECT_EQ(offers[1].rewardItemNum, 5);
    EXPECT_EQ(offers[1].occerDate, "2026-05-01 08:00:00");
    EXPECT_EQ(offers[1].finishDate, "2026-05-01 20:00:00");
    // Quest 3 (index 1 of the remaining 1 and 3): pool 2, highest draws.
    EXPECT_EQ(offers[2].questId, 3);
    EXPECT_EQ(offers[2].dungeonSubId, 2);
    EXPECT_EQ(offers[2].level, 95);
    EXPECT_EQ(offers[2].floor, 76);
    EXPECT_EQ(offers[2].bossId, 21);
    EXPECT_EQ(offers[2].rewardKind, 1);
    // Quest 1, middle draws.
    EXPECT_EQ(offers[0].questId, 1);
    EXPECT_EQ(offers[0].level, 80);
    EXPECT_EQ(offers[0].floor, 63);
    EXPECT_EQ(mRandom->mAsked,
              (std::vector<int>{3, 2, 31, 41, 2, 2, 2, 2, 31, 41, 1, 2, 1, 2, 31, 41, 2, 2}));
    EXPECT_TRUE(ClearRows().empty());
}

// The level is charaLevel × (0.65 + draw / 100), rounded up: 599 × 0.65 = 389.35 gives 390, and 1
// × 0.65 gives 1. Rounding up is what makes a tiny excess count, since exact arithmetic would give
// 1650 where 1651 is expected. Floors stop at 250.
TEST_F(QuestManagerTest, RandomQuestLevelAndFloorFollowSinglePrecisionAndTheFloorCap) {
    Insert(Quest(1, QuestManager::KIND_RANDOM, ALIVE_NPC));
    struct Case {
        int charaLevel, levelDraw, floorDraw, level, floor;
    };
    const std::vector<Case> cases{
        {100, 0, 0, 65, 51},
        {100, 30, 40, 95, 76},
        {2500, 0, 20, 1625, 250},
        // 0.66f × 2500 is a little above 1650 in single precision.
        {2500, 1, 20, 1651, 250},
        {600, 0, 40, 390, 250},
        {599, 0, 40, 390, 250},
        {1, 0, 0, 1, 24},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number, as level draws stay below 100: level 2500 with draw 1
        // reads 250001.
        SCOPED_TRACE(c.charaLevel * 100 + c.levelDraw);
        // Quest 1 is the one candidate, and it could not be drawn again while still on offer.
        Db().ExecuteNonQuery("DELETE FROM QuestTransaction;");
        mRandom->Push(0).Push(0).Push(c.levelDraw).Push(c.floorDraw).Push(0).Push(0);
        QuestManager::AddNewQuestRandom(c.charaLevel, 1, NOW, NOW);
        const std::vector<Offer> offers = Offers();
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0].level, c.level);
        EXPECT_EQ(offers[0].floor, c.floor);
    }
}

// A count of 0 still removes the offer that ends at the current second, and takes no draw. Asking
// for three with two candidates then makes two. Those also end at NOW yet remain, so expired
// offers are dropped before new ones are added.
TEST_F(QuestManagerTest, RandomQuestsMakeAtMostOnePerCandidateAndAlwaysDropExpiredOffers) {
    Insert(Quest(1, QuestManager::KIND_RANDOM, ALIVE_NPC));
    Insert(Quest(2, QuestManager::KIND_RANDOM, ALIVE_NPC));
    QuestManager::AddNewQuest(2012, 1, 1, 13, 1, "2026-05-01 00:00:00", NOW, 4, 1, 1); // expires now

    QuestManager::AddNewQuestRandom(100, 0, NOW, NOW);
    EXPECT_TRUE(Offers().empty());

    for (int i = 0; i < 2; ++i) {
        mRandom->Push(0).Push(0).Push(0).Push(0).Push(0).Push(0);
    }
    QuestManager::AddNewQuestRandom(100, 3, NOW, NOW);
    EXPECT_EQ(OfferIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(mRandom->mQueue.empty());
}

TEST_F(QuestManagerTest, RandomQuestDataFaultsEndTheStep) {
    struct Case {
        const char* name;
        const char* pools;
        const char* rewardKinds;
    };
    const std::vector<Case> cases{
        {"pool without monsters", "3", "4"},
        {"pool missing", "99", "4"},
        {"no reward", "1", ""},
        {"no pool", "", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestMasterData quest = Quest(1, QuestManager::KIND_RANDOM, ALIVE_NPC);
        quest.dungeonSubIds = c.pools;
        quest.rewardKinds = c.rewardKinds;
        // Insert replaces by key, so quest 1 takes on the lists of the current case.
        Insert(quest);
        // Eight zeros are more than the six draws a whole quest takes, so the throw comes from the
        // data and not from an empty queue. Assigning also discards what the previous case left
        // over.
        mRandom->mQueue.assign(8, 0);
        EXPECT_THROW(QuestManager::AddNewQuestRandom(100, 1, NOW, NOW), engine::GameError);
        EXPECT_TRUE(Offers().empty());
    }
}

TEST_F(QuestManagerTest, ScenarioQuestsTakeTheTimeOfAResumedClockAndNeedOneThatHadTheServerTime) {
    Game().level = 35;
    // Stopped at 10:00:30 and waiting for the server again after the resume.
    Run(30.0f);
    Env().Engine().SetApplicationPaused(true);
    Env().Engine().SetApplicationPaused(false);
    ASSERT_FALSE(mClock->IsRun());
    mRandom->Push(0).Push(0);
    QuestManager::CheckNewQuest();
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0].occerDate, "2026-05-01 10:00:30");

    // Either row would keep 2001 closed. Without them it qualifies again at level 35, so the
    // checks below have a quest to open and fail for want of a time.
    Db().ExecuteNonQuery("DELETE FROM QuestClearTransaction;");
    Db().ExecuteNonQuery("DELETE FROM QuestTransaction;");
    // mClock is not used past this point, as its object is gone.
    engine::Destroy(mClock->GetGameObject());
    Step();
    EXPECT_THROW(QuestManager::CheckNewQuest(), engine::GameError);
    MakeClock().StartManager(); // never answered
    EXPECT_THROW(QuestManager::CheckNewQuest(), engine::GameError);
    EXPECT_TRUE(Offers().empty());
}

// The factor is 0.8 plus a hundredth per draw, so 20 gives 0.8 + 0.2 = 1.0. The comparison needs a
// tolerance because 0.8 and 1.2 have no exact binary form.
TEST_F(QuestManagerTest, VariabilitySpansEightyToHundredTwentyPercent) {
    mRandom->Push(0).Push(20).Push(40);
    EXPECT_FLOAT_EQ(QuestManager::GetVariability(), 0.8f);
    EXPECT_FLOAT_EQ(QuestManager::GetVariability(), 1.0f);
    EXPECT_FLOAT_EQ(QuestManager::GetVariability(), 1.2f);
}

} // namespace
} // namespace clocktest
