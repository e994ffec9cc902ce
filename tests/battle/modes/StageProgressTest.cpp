/*
 * Checks the rules that save a stage's progress after a kill or a fall, and the choice of a
 * quest's drop classes by level, without running a battle. The stage tests prepare rows in the
 * database, call the progress functions with a copy of a row, then read the rows, the coins and
 * the hand-off to the next battle. The functions change the copy they are given as well as the
 * stored row. The drop class test needs no database and compares a fixed table at the edges of its
 * level ranges.
 */
#include "battle/modes/QuestDropClasses.h"
#include "battle/modes/StageProgress.h"

#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "menu/base/BattleHandOff.h"
#include "tests/battle/rewards/RewardFixture.h"

namespace rewardtest {
namespace {

class StageProgressTest : public RewardFixture {
protected:
    // The hand-off is static and would outlive the test, so it is emptied here before the base
    // class takes down the rest.
    void TearDown() override {
        BattleHandOff::Clear();
        RewardFixture::TearDown();
    }
    static DungeonClearTransactionTable& Stages() {
        return MyDatabase::Require<DungeonClearTransactionTable>();
    }
    // Reads the row anew and returns a copy, so changes to it reach the table only through Update.
    // The id must exist.
    static DungeonClearTransactionData Stage(int id) { return *Stages().SelectFromPrimaryKey(id); }
    // Changes the two flags on a copy and writes the whole row back, which leaves its counters and
    // start floor as they were.
    static void SetStage(int id, bool released, bool cleared) {
        DungeonClearTransactionData row = Stage(id);
        row.releaseFlg = released;
        row.clearFlg = cleared;
        Stages().Update(row);
    }
    static int64_t Coins() { return Stored(Define::DB_EX_ITEM_ID_GOLD_COIN); }
    static int64_t OwnedEquip() {
        return QueryLong("SELECT CAST(COUNT(*) AS TEXT) AS v FROM EquipItemTransaction;");
    }
};

TEST_F(StageProgressTest, BossKillsAsATableOfClearStateAndNextStage) {
    enum class Next { Missing, Unreleased, Released };
    struct Case {
        bool cleared;
        Next next;
        bool firstClear;
        bool released;
    };
    // The reward's own option rolls are not what this pins.
    engine::Random::UseDefaultSource();
    // Stage ids run from 1 without gaps, so the row count is also the id of the last stage, the
    // one with no successor.
    const int last = static_cast<int>(Stages().SelectAll().size());
    for (const Case& c : std::vector<Case>{{false, Next::Unreleased, true, true},
                                           {false, Next::Released, true, false},
                                           {false, Next::Missing, true, false},
                                           {true, Next::Unreleased, false, true},
                                           {true, Next::Released, false, false},
                                           {true, Next::Missing, false, false}}) {
        // Opened again for each case, and the amounts to compare with are read after it, so no
        // case builds on the rewards of the one before.
        Open();
        const int id = c.next == Next::Missing ? last : 1;
        SetStage(id, true, c.cleared);
        if (c.next != Next::Missing) SetStage(id + 1, c.next == Next::Released, false);
        DungeonClearTransactionData stage = Stage(id);
        // A marker that is set in the passed copy alone. A first clear resets it to 0, while a
        // repeated clear stores it as 7, which shows that OnKill writes the copy it was given.
        stage.startFloorNum = 7;
        const int64_t coins = Coins();
        const int64_t equips = OwnedEquip();
        const int total = stage.totalNum;

        const StageProgress::KillResult result = StageProgress::OnKill(stage, true);
        const std::string what = std::to_string(c.cleared) + " " + std::to_string(static_cast<int>(c.next));
        EXPECT_EQ(result.isFirstClear, c.firstClear) << what;
        // Filled when this kill did the releasing. A next stage that was open before, or that does
        // not exist, leaves it empty even on a first clear.
        EXPECT_EQ(result.releasedStage.has_value(), c.released) << what;
        const DungeonClearTransactionData stored = Stage(id);
        EXPECT_EQ(stored.totalNum, total + 1) << what;
        EXPECT_TRUE(stored.clearFlg) << what;
        EXPECT_EQ(stored.startFloorNum, c.firstClear ? 0 : 7) << what;
        EXPECT_EQ(Coins(), coins + (c.firstClear ? 5 : 0)) << what;
        if (c.firstClear) {
            // The result reports the coins owned after the reward, not the five that were added.
            EXPECT_EQ(result.coinNum, Coins()) << what;
        }
        if (id == 1) {
            EXPECT_EQ(OwnedEquip(), equips + (c.firstClear ? 1 : 0))
                << "stage 1 rewards a piece of equipment";
        }
        if (c.next != Next::Missing) {
            EXPECT_TRUE(Stage(id + 1).releaseFlg) << what;
        }
        if (result.releasedStage) {
            EXPECT_EQ(result.releasedStage->dungeonId, id + 1);
            // The released stage comes back joined with its master and sub rows, because the
            // battle can move straight on to it.
            EXPECT_TRUE(result.releasedStage->masterData.has_value());
            EXPECT_TRUE(result.releasedStage->subSpecData.has_value());
        }
    }
}

TEST_F(StageProgressTest, OrdinaryFloorOnlyCountsTheKill) {
    DungeonClearTransactionData stage = Stage(1);
    const int64_t coins = Coins();
    const StageProgress::KillResult result = StageProgress::OnKill(stage, false);
    EXPECT_FALSE(result.isFirstClear);
    EXPECT_FALSE(result.releasedStage);
    // Both sides are 1: the kill was counted in the passed copy and in the stored row. A battle
    // that keeps its copy can go on counting from it.
    EXPECT_EQ(Stage(1).totalNum, stage.totalNum);
    EXPECT_EQ(Stage(1).totalNum, 1);
    EXPECT_FALSE(Stage(1).clearFlg);
    EXPECT_FALSE(Stage(2).releaseFlg);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(StageProgressTest, GameoverSavesTenFloorsBackAndHandsTheStageToTheNextBattle) {
    struct Case {
        int floor;
        int start;
    };
    // The saved start is the floor minus 11, but never below 0: 15 gives 4, 12 gives 1, 11 gives
    // exactly 0, and 7 and 1 are cut off at 0.
    for (const Case& c : std::vector<Case>{{15, 4}, {7, 0}, {11, 0}, {12, 1}, {30, 19}, {1, 0}}) {
        DungeonClearTransactionData stage = Stage(1);
        StageProgress::OnGameover(stage, c.floor);
        EXPECT_EQ(Stage(1).startFloorNum, c.start) << c.floor;
        ASSERT_TRUE(BattleHandOff::Dungeon().has_value());
        EXPECT_EQ(BattleHandOff::Dungeon()->startFloorNum, c.start);
        EXPECT_EQ(BattleHandOff::Dungeon()->dungeonId, 1);
    }
}

TEST(QuestDropClassesTest, RowWithTheHighestStartNotAboveTheLevel) {
    struct Case {
        int level;
        int fromLevel;
    };
    // The levels sit on both sides of a row's start: 6 still belongs to the row from 0 and 7 opens
    // the next, as 1944 and 1945 do for the last row. A level below 0 falls back to the first row.
    for (const Case& c : std::vector<Case>{
             {0, 0}, {6, 0}, {7, 7}, {14, 7}, {1944, 1839}, {1945, 1945}, {2000, 1945}, {-3, 0}}) {
        EXPECT_EQ(QuestDropClasses::Rows()[static_cast<std::size_t>(QuestDropClasses::RowIndexOf(c.level))]
                      .fromLevel,
                  c.fromLevel)
            << c.level;
    }
    EXPECT_EQ(QuestDropClasses::ForLevel(6), "1.1.1.1.1.1.1.1.1.1.1.1.2.2.3");
    EXPECT_EQ(QuestDropClasses::ForLevel(2000), "21.21.21.22.22.22.23.23.23.24.24.24.25.25.25.26.26.26.27");
    // The starts must rise strictly, since two rows with the same start would leave no single
    // highest one to choose.
    for (std::size_t i = 1; i < QuestDropClasses::Rows().size(); ++i)
        EXPECT_LT(QuestDropClasses::Rows()[i - 1].fromLevel, QuestDropClasses::Rows()[i].fromLevel);
}

} // namespace
} // namespace rewardtest
