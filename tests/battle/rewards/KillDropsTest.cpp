/*
 * Checks what a kill drops: element materials, equipment and power-up items. Each test queues the
 * exact random draws with Script, runs one drop step or the whole DropCheck, and compares the
 * counts, the table rows and the toasts and icons recorded by mHost. Draws are consumed strictly
 * in order, so adding, removing or moving a draw in the drop code shifts the later ones and breaks
 * these scripts. Held reads the count in memory and Stored the one in the database, which differ
 * for elements until a save.
 */
#include "battle/rewards/KillDrops.h"

#include "data/tables/master/EquipItemFixedMaterialMasterData.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "foundation/Decimal.h"
#include "foundation/Format.h"
#include "foundation/StringUtil.h"
#include "model/StatusUtil.h"
#include "model/growth/SellPrice.h"
#include "model/items/EquipItemData.h"
#include "tests/battle/rewards/RewardFixture.h"

namespace rewardtest {
namespace {

class KillDropsTest : public RewardFixture {
protected:
    // Builds the rates for enemy level 1 outside the materials dungeon. Lists are dot-separated;
    // the tests that pass the single weight "1" for the elements run only the equipment or
    // power-up step, where that list plays no part.
    static KillDropRates Rates(const std::string& elements, const std::string& classes = "1",
                               int equipRate = 0, int powerUpRate = 0) {
        DropItemInfoMasterData info;
        info.elementMaterialDropRates = elements;
        info.equipItemDropClasses = classes;
        info.equipItemDropRate = equipRate;
        info.powerUpItemDropRate = powerUpRate;
        return KillDropRates::From(info, 1, false);
    }
    static int OwnedEquipCount() {
        return static_cast<int>(QueryLong("SELECT CAST(COUNT(*) AS TEXT) AS v FROM EquipItemTransaction;"));
    }
    // Has to be the row that a row draw of 0 selects, so that a test knows the dropped piece in
    // advance. at(0) throws if the class has no droppable row.
    static EquipItemMasterData FirstDroppable(int cls) {
        return MyDatabase::Require<EquipItemMasterTable>().SelectFromItemClass(cls, true).at(0);
    }
    static bool HasFixedMaterial(int itemId) {
        return MyDatabase::Require<EquipItemFixedMaterialMasterTable>()
            .SelectFromPrimaryKey(itemId)
            .has_value();
    }
    // Draws of one equipment drop of the first droppable row of a one-class list: the chance, the
    // class, the row, rank, level, three options (each a chance and, when it hits, a weight and a
    // value), the material unless the item has a fixed one, the nickname chance and its two parts.
    void ScriptEquip(int itemId, int rankDraw, int levelDraw, std::array<bool, 3> options, bool nickname,
                     int chanceDraw = 0) {
        Script({chanceDraw, 0, 0, rankDraw, levelDraw});
        for (bool option : options) {
            if (option)
                Script({0, 0, 0});
            else
                Script({KillDrops::BASE_OPTION_RATE});
        }
        // Queuing a material draw for an item with a fixed material would leave it to be read as
        // the nickname chance.
        if (!HasFixedMaterial(itemId)) Script({0});
        if (nickname)
            Script({KillDrops::NICKNAME_MAX_DRAW, 0, 0});
        else
            Script({KillDrops::NICKNAME_MAX_DRAW + 1});
    }
    // Fills the equipment list up to its limit with copies of the first master row of the given
    // kind, so that the next piece of that kind finds no room. The three zeros in each list stand
    // for empty option slots.
    void FillEquipList(int kind) {
        EquipItemMasterData master;
        for (const EquipItemMasterData& row : MyDatabase::Require<EquipItemMasterTable>().SelectAll()) {
            if (row.kind == kind) {
                master = row;
                break;
            }
        }
        std::vector<EquipItemTransactionData> rows(static_cast<std::size_t>(Define::MAX_LIST_ITEM_NUM()));
        for (EquipItemTransactionData& row : rows) {
            row.itemId = master.id;
            row.optionIds = "0.0.0";
            row.optionValues = "0.0.0";
            row.masterData = master;
        }
        MyDatabase::Require<EquipItemTransactionTable>().AddNewRecords(rows, true);
    }
};

TEST_F(KillDropsTest, ElementIsTheFirstWeightWhoseRunningSumPassesTheDraw) {
    struct Case {
        int draw;
        int itemId;
    };
    mHost.fixedDropNum = 3;
    // The weights 0, 5, 0, 5 have running sums 0, 5, 5, 10. Draw 4 is first passed by the second
    // sum, giving item 102, and draw 5 by the fourth, giving 104. An element of weight 0 cannot
    // win, not even on draw 0.
    for (const Case& c : std::vector<Case>{{0, 102}, {4, 102}, {5, 104}, {7, 104}, {9, 104}}) {
        const int64_t before = Held(c.itemId);
        Script({c.draw});
        KillDrops::DropElementMaterial(Rates("0.5.0.5.0.0"), Status{}, {}, mHost);
        EXPECT_EQ(Held(c.itemId), before + 3) << c.draw;
    }
    EXPECT_TRUE(mScript->IsExhausted());
}

TEST_F(KillDropsTest, ElementIconsAreAThirdOfTheCountUpToTenAndDoubleGetDoublesTheCount) {
    struct Case {
        int num;
        bool doubleGet;
        int64_t added;
        int icons;
    };
    // Icons are a third of the final count, rounded up and capped at 10: 4 gives 2, and 31 would
    // give 11 but stops at 10. Doubling comes first, so 3 becomes 6 and shows 2 icons. A count of
    // zero or less adds nothing and shows nothing.
    for (const Case& c : std::vector<Case>{{1, false, 1, 1},
                                           {3, false, 3, 1},
                                           {4, false, 4, 2},
                                           {3, true, 6, 2},
                                           {31, false, 31, 10},
                                           {20, true, 40, 10},
                                           {0, true, 0, 0},
                                           {-3, false, 0, 0}}) {
        mHost.icons.clear();
        mHost.fixedDropNum = c.num;
        const int64_t before = Held(Define::DB_EX_ITEM_ID_FIRE);
        Script({0});
        KillDrops::DropElementMaterial(Rates("1.0.0.0.0.0"), Status{}, {c.doubleGet, false, false}, mHost);
        EXPECT_EQ(Held(Define::DB_EX_ITEM_ID_FIRE), before + c.added) << c.num;
        EXPECT_EQ(mHost.Icons(0), c.icons) << c.num;
        EXPECT_EQ(Stored(Define::DB_EX_ITEM_ID_FIRE), 0) << "element counts wait for a save point";
    }
}

TEST_F(KillDropsTest, DropNumIsTheBaseJitteredUpToEightyPercentPlusTheBonusNeverBelowZero) {
    struct Case {
        int draw1;
        int draw2;
        int bonus;
        int num;
    };
    // Each draw counts as a percentage offset from 80, and the two offsets are averaged: 100 and
    // 80 give +20 and 0, so +10% of 10 makes 11. Two zeros give -80%, leaving 2, and a bonus of -5
    // would take that to -3, which is cut off at 0.
    for (const Case& c : std::vector<Case>{{80, 80, 0, 10},
                                           {160, 160, 0, 18},
                                           {0, 0, 0, 2},
                                           {100, 80, 0, 11},
                                           {80, 80, 3, 13},
                                           {0, 0, -5, 0}}) {
        Status party;
        party.materialItemDropAddNum = c.bonus;
        Script({c.draw1, c.draw2});
        EXPECT_EQ(KillDrops::GetDropNum(10, party), c.num) << c.draw1 << " " << c.draw2 << " " << c.bonus;
    }
}

TEST_F(KillDropsTest, ElementCountOfTheStageGrowsWithTheEnemyLevelAndIsFixedInTheMaterialsDungeon) {
    struct Case {
        int level;
        bool sozai;
        int num;
    };
    // Levels 16 and 17 sit on either side of a step, from 4 to 6. In the materials dungeon the
    // level no longer matters in this way: level 100 gives 75 instead of 10.
    for (const Case& c : std::vector<Case>{
             {1, false, 2}, {16, false, 4}, {17, false, 6}, {100, false, 10}, {100, true, 75}}) {
        DropItemInfoMasterData info;
        info.elementMaterialDropRates = "3.1.2.2.1.2";
        const KillDropRates rates = KillDropRates::From(info, c.level, c.sozai);
        EXPECT_EQ(rates.elementMaterialDropNum, c.num) << c.level;
        // The sum of all six weights, 3+1+2+2+1+2, which is the range an element draw has to
        // cover.
        EXPECT_EQ(rates.elementMaterialDropTotalRate, 11);
    }
}

TEST_F(KillDropsTest, RankAndLevelDrawsWalkTheFixedWeights) {
    struct Case {
        int draw;
        int value;
    };
    // The cases probe both sides of each boundary. Ranks 0, 1 and 2 cover 6750, 2000 and 1125
    // draws, so rank 3 begins at 9875.
    for (const Case& c : std::vector<Case>{
             {0, 0}, {6749, 0}, {6750, 1}, {8749, 1}, {8750, 2}, {9874, 2}, {9875, 3}, {9999, 3}}) {
        EXPECT_EQ(KillDrops::RankOfDraw(c.draw), c.value) << c.draw;
    }
    // Level 0 covers 1000 draws and level 1 covers 955, which fits a weight that falls by 45 a
    // level down to 100 at level 20. Those 21 weights sum to 11550, making 11549 the highest draw.
    for (const Case& c : std::vector<Case>{
             {0, 0}, {999, 0}, {1000, 1}, {1954, 1}, {1955, 2}, {11449, 19}, {11450, 20}, {11549, 20}}) {
        EXPECT_EQ(KillDrops::LevelOfDraw(c.draw), c.value) << c.draw;
    }
    int sum = 0;
    for (int level = 0; level < KillDrops::LEVEL_NUM; ++level)
        sum += KillDrops::LevelWeight(level);
    // The total is held apart from the weights, so a change to LevelWeight has to be matched in
    // LEVEL_WEIGHT_TOTAL.
    EXPECT_EQ(sum, KillDrops::LEVEL_WEIGHT_TOTAL);
    EXPECT_EQ(KillDrops::LevelWeight(20), 100);
}

TEST_F(KillDropsTest, OptionLinesAreIndentedUnderTheNameByKind) {
    const std::string ideographic = "\u3000";
    // Expected prefix: a line break, n full-width spaces, then one ordinary space before the
    // label.
    auto spaces = [&](int n) {
        std::string s = "\n";
        for (int i = 0; i < n; ++i)
            s += ideographic;
        return s + " ";
    };
    for (const auto& [kind, n] :
         std::vector<std::pair<int, int>>{{1, 5}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 8}}) {
        EXPECT_EQ(KillDrops::OptionLinePrefix(kind), spaces(n)) << kind;
    }
}

TEST_F(KillDropsTest, EquipmentDropWritesTheDrawnPieceAndToastsItsNameWithOptionLines) {
    const EquipItemMasterData master = FirstDroppable(1);
    const int before = OwnedEquipCount();
    // 6750 and 1000 are the lowest draws that give rank 1 and level 1. Only the middle option
    // misses, which shows that an empty slot keeps its position and is not closed up.
    ScriptEquip(master.id, 6750, 1000, {true, false, true}, true);
    KillDrops::DropEquipItem(Rates("1", "1", 1), Status{}, {}, mHost);
    EXPECT_TRUE(mScript->IsExhausted());
    ASSERT_EQ(OwnedEquipCount(), before + 1);

    const std::vector<EquipItemTransactionData> owned =
        MyDatabase::Require<EquipItemTransactionTable>().SelectFromMasterId(master.id);
    ASSERT_FALSE(owned.empty());
    // Pieces of the same item may already be owned, so this relies on the newest row coming last.
    const EquipItemTransactionData& row = owned.back();
    EXPECT_EQ(row.rank, 1);
    EXPECT_EQ(row.level, 1);
    EXPECT_EQ(row.levelLimit, 0);
    EXPECT_EQ(row.grade, 0);
    EXPECT_NE(row.nicknameId, 0);
    const std::vector<int> ids = StringUtil::ParseNumsArrayStringToIntList(row.optionIds);
    const std::vector<int> values = StringUtil::ParseNumsArrayStringToIntList(row.optionValues);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[0], 0);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(values[1], 0);
    EXPECT_NE(ids[2], 0);

    ASSERT_EQ(mHost.toasts.size(), 1u);
    const std::string prefix = KillDrops::OptionLinePrefix(master.kind);
    // Only slots with an option add a line to the toast. The middle slot is empty, hence two lines
    // for three slots.
    const std::string name = EquipItemData(nullptr, row).GetItemName() + prefix +
                             StatusUtil::GetOptionStatusLabel(ids[0], values[0]) + prefix +
                             StatusUtil::GetOptionStatusLabel(ids[2], values[2]);
    // Kinds start at 1 while the array of toast texts starts at 0.
    EXPECT_EQ(mHost.toasts[0].text,
              StringFormat(Define::TOAST_GET_EQUIP_ITEM[static_cast<std::size_t>(master.kind - 1)], name));
    EXPECT_EQ(mHost.toasts[0].lines, 2);
    EXPECT_EQ(mHost.toasts[0].sound, Define::SOUND_SUCCESS);
    // Icon kinds seen in these tests are 0 for elements, 1 for power-up items and 2 for equipment.
    EXPECT_EQ(mHost.icons, (std::vector<int>{2}));
}

TEST_F(KillDropsTest, EquipmentChanceAddsThePartysRate) {
    Status party;
    party.equipItemDropRate = 50;
    const EquipItemMasterData master = FirstDroppable(1);
    const int before = OwnedEquipCount();
    // The enemy's 100 and the party's 50 add up to 150, so 149 is the last draw that drops and 150
    // the first that does not. A miss uses up just the chance draw.
    ScriptEquip(master.id, 0, 0, {false, false, false}, false, 149);
    KillDrops::DropEquipItem(Rates("1", "1", 100), party, {}, mHost);
    EXPECT_EQ(OwnedEquipCount(), before + 1);
    Script({150});
    KillDrops::DropEquipItem(Rates("1", "1", 100), party, {}, mHost);
    EXPECT_EQ(OwnedEquipCount(), before + 1);
    EXPECT_TRUE(mScript->IsExhausted());
}

TEST_F(KillDropsTest, FullListSellsThePieceForElementsWithAutoSellAndLosesItSilentlyWithout) {
    const EquipItemMasterData master = FirstDroppable(1);
    FillEquipList(master.kind);
    const int before = OwnedEquipCount();
    // The six element items have consecutive ids starting at the fire one, so the position p also
    // indexes the base prices further down.
    std::array<int64_t, 6> held{};
    for (int p = 0; p < 6; ++p)
        held[static_cast<std::size_t>(p)] = Held(Define::DB_EX_ITEM_ID_FIRE + p);

    ScriptEquip(master.id, 9875, 11549, {false, false, false}, false);
    KillDrops::DropEquipItem(Rates("1", "1", 1), Status{}, {false, false, false}, mHost);
    EXPECT_EQ(OwnedEquipCount(), before);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(Held(Define::DB_EX_ITEM_ID_FIRE + p), held[static_cast<std::size_t>(p)]);

    // The same piece again, now with the second context flag, auto-sell, switched on. Draws 9875
    // and 11549 give rank 3 and level 20, the values passed to SellPrice::Get below.
    ScriptEquip(master.id, 9875, 11549, {false, false, false}, false);
    KillDrops::DropEquipItem(Rates("1", "1", 1), Status{}, {false, true, false}, mHost);
    EXPECT_EQ(OwnedEquipCount(), before);
    const std::vector<int> prices = StringUtil::ParseNumsArrayStringToIntList(master.basePrices);
    ASSERT_EQ(prices.size(), 6u);
    int64_t total = 0;
    for (int p = 0; p < 6; ++p) {
        const int64_t sale =
            SellPrice::Get(prices[static_cast<std::size_t>(p)], 3, 20, 0, 0, Decimal::Parse("0.5"));
        // An element whose price comes out below 1 is not credited at all.
        const int64_t expected = sale >= 1 ? sale : 0;
        total += expected;
        EXPECT_EQ(Held(Define::DB_EX_ITEM_ID_FIRE + p), held[static_cast<std::size_t>(p)] + expected) << p;
    }
    // Without this the loop above would also pass if each price were 0 and nothing had been sold.
    EXPECT_GT(total, 0);
    EXPECT_TRUE(mHost.toasts.empty());
    EXPECT_TRUE(mHost.icons.empty());
}

TEST_F(KillDropsTest, MaterialsDungeonBossGivesExactlyFivePowerUpItemsWhateverTheRate) {
    struct Case {
        bool doubleGet;
        int64_t each;
    };
    for (const Case& c : std::vector<Case>{{false, 1}, {true, 2}}) {
        mHost.toasts.clear();
        mHost.icons.clear();
        const int64_t before = Held(2);
        // Pool positions 1 to 5 are all item 2.
        Script({1, 2, 3, 4, 5});
        // The power-up rate is 0 here, yet the third context flag, the dungeon boss, still gives
        // the items. No chance is drawn, so the script holds just the five pool positions.
        KillDrops::DropPowerUpItems(Rates("1", "1", 0, 0), {c.doubleGet, false, true}, mHost);
        EXPECT_TRUE(mScript->IsExhausted());
        EXPECT_EQ(Held(2), before + 5 * c.each);
        EXPECT_EQ(Stored(2), before + 5 * c.each) << "power-up items are written at once";
        // Doubling raises the amount per item, not the number of drops: ten items still make five
        // toasts and five icons.
        EXPECT_EQ(mHost.toasts.size(), 5u);
        EXPECT_EQ(mHost.Icons(1), 5);
    }
    EXPECT_EQ(mHost.toasts[0].lines, 0);
    EXPECT_EQ(mHost.toasts[0].sound, Define::SOUND_SUCCESS);
}

TEST_F(KillDropsTest, PowerUpItemDropsBelowTheRateFromThePool) {
    struct Case {
        int chance;
        int pool;
        int itemId;
        bool drops;
    };
    for (const Case& c : std::vector<Case>{
             {199, 0, 1, true}, {200, 0, 1, false}, {0, 34, 11, true}, {0, 21, 3, true}, {0, 31, 10, true}}) {
        const int64_t before = Held(c.itemId);
        Script({c.chance});
        // The pool is drawn from only after the chance succeeds. With a rate of 200, draw 199
        // succeeds and 200 fails, so the failing case must not queue a position.
        if (c.drops) Script({c.pool});
        KillDrops::DropPowerUpItems(Rates("1", "1", 0, 200), {}, mHost);
        EXPECT_EQ(Held(c.itemId), before + (c.drops ? 1 : 0)) << c.chance << " " << c.pool;
    }
    EXPECT_TRUE(mScript->IsExhausted());
    int fives = 0;
    for (int id : KillDrops::POWER_UP_POOL)
        fives += id == 5 ? 1 : 0;
    EXPECT_EQ(fives, 0);
}

TEST_F(KillDropsTest, DoubleGetDoublesElementsAndPowerUpsButNotEquipment) {
    const EquipItemMasterData master = FirstDroppable(1);
    const int equipBefore = OwnedEquipCount();
    const int64_t fire = Held(Define::DB_EX_ITEM_ID_FIRE);
    const int64_t levelUpStone = Held(2);
    mHost.fixedDropNum = 4;
    // DropCheck goes through elements, then equipment, then power-up items, and the draws are
    // queued in that order. The final pair is the power-up chance and pool position 1, which holds
    // item 2.
    Script({0});
    ScriptEquip(master.id, 0, 0, {false, false, false}, false);
    Script({0, 1});
    KillDrops::DropCheck(Rates("1.0.0.0.0.0", "1", 1, 1), Status{}, {true, false, false}, mHost);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(Held(Define::DB_EX_ITEM_ID_FIRE), fire + 8);
    EXPECT_EQ(OwnedEquipCount(), equipBefore + 1);
    EXPECT_EQ(Held(2), levelUpStone + 2);
    // 4 elements doubled make 8, and a third of that rounded up is 3 icons, followed by one for
    // the equipment and one for the power-up item.
    EXPECT_EQ(mHost.icons, (std::vector<int>{0, 0, 0, 2, 1}));
}

TEST_F(KillDropsTest, TablesWithGapsSkipThatDropKindWithALogLine) {
    const int equipBefore = OwnedEquipCount();
    // No element draw at all for weights summing to 0; no class draw for an empty list.
    Script({0, 0});
    // The two queued draws are the equipment chance, where 0 beats the rate of 1 before the empty
    // class list stops the drop, and the power-up chance, where 0 fails against a rate of 0.
    KillDrops::DropCheck(Rates("0.0.0.0.0.0", "", 1, 0), Status{}, {}, mHost);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_TRUE(Logged("element weights sum to 0"));
    EXPECT_TRUE(Logged("names no equipment class"));
    Script({0, 0});
    // Here the class draw does happen, but class 9999 has no rows, so no row draw follows.
    KillDrops::DropEquipItem(Rates("1", "9999", 1), Status{}, {}, mHost);
    EXPECT_TRUE(Logged("class 9999 has no droppable equipment"));
    EXPECT_EQ(OwnedEquipCount(), equipBefore);

    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "DELETE FROM ExpandableItemTransaction WHERE itemId = 2;");
    Open();
    Script({1, 21});
    KillDrops::DropPowerUpItems(Rates("1", "1", 0, 0), {false, false, true}, mHost);
    EXPECT_TRUE(Logged("power-up item 2 has no stock row"));
    EXPECT_TRUE(mHost.toasts.empty());
    // Position 1 is item 2, whose stock row is gone. The boss's remaining draws are given up at
    // that point, which leaves position 21 unread.
    EXPECT_EQ(mScript->RemainingRanges(), 1u) << "the rest of the kind is skipped";
}

} // namespace
} // namespace rewardtest
