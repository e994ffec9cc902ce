/*
 * Checks how rewards are granted, labelled and taken back: rows are seeded, the static reward
 * methods are called and the stored rows are read back with SQL. SetUp fills the tables and builds
 * the stackable-item cache last, so both stackables start from ten pieces. Where a reward rolls at
 * random, a test queues draws on the recording source before the call and then compares the ranges
 * that were asked for. Draws are taken in queue order, so an extra, missing or reordered draw in
 * the reward code shifts the values that follow.
 */
#include "model/clock/DungeonRewardManager.h"

#include "data/sqlite/DbColumn.h"
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"
#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/master/MaterialMasterData.h"
#include "data/tables/master/MemberMasterData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/master/NicknameMasterData.h"
#include "data/tables/master/OptionMasterData.h"
#include "data/tables/master/SkillChipMasterData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/GameError.h"
#include "tests/model/clock/ClockFixture.h"

#include <string>
#include <vector>

namespace clocktest {
namespace {

// Seeds and expectations depend on each other here: a change to a class, weight or value range
// also changes the hand-worked numbers in the equipment and member tests.
class DungeonRewardManagerTest : public ClockTest {
protected:
    static constexpr int SWORD = 1;       // class 15: options roll at half range
    static constexpr int GREAT_SWORD = 2; // class 45, fixed material 7
    static constexpr int HERB = 5;        // stackable, not of the cached kind
    static constexpr int STONE = 101;     // stackable, cached kind
    static constexpr int SLASH = 3;
    static constexpr int FIGHTER = 4;

    void SetUp() override {
        ClockTest::SetUp();
        // The ids are the targets of the nameId fields below, and the label test expects these
        // names.
        for (const auto& [id, define] : std::vector<std::pair<int, const char*>>{
                 {10, "剣"}, {11, "大剣"}, {12, "薬草"}, {13, "火の石"}, {14, "斬撃"}, {15, "剣士"}}) {
            TextMasterData text;
            text.id = id;
            text.define = define;
            Insert(text);
        }
        EquipItemMasterData sword;
        sword.id = SWORD;
        sword.nameId = 10;
        sword.kind = 1;
        sword.cls = 15;
        Insert(sword);
        // Copied from the sword, so kind 1 carries over and the two differ in id, name and class.
        EquipItemMasterData great = sword;
        great.id = GREAT_SWORD;
        great.nameId = 11;
        great.cls = 45;
        Insert(great);
        // Material 7 is not among the materials seeded below, so it can reach a reward just
        // through this row, without a material draw.
        Insert(EquipItemFixedMaterialMasterData{GREAT_SWORD, 7});
        for (int id : {1, 2}) {
            MaterialMasterData material;
            material.id = id;
            material.weight = 1;
            Insert(material);
        }
        // One draw picks from ids 1 and 2, a second from 126 alone, which is why the equipment
        // test sees ranges of 2 and 1. The stored id is the second part times 1000 plus the first:
        // 126 × 1000 + 1 = 126001.
        for (int id : {1, 2, 126}) {
            NicknameMasterData nickname;
            nickname.id = id;
            nickname.weight = 1;
            Insert(nickname);
        }
        // Walked in key order: option 1 takes draws 0 to 29, option 3 draws 30 to 39.
        OptionMasterData strength;
        strength.statusKindId = 1;
        strength.minValue = 10;
        strength.maxValue = 40;
        // The stored value is (minValue + draw) × realCorrect, so a draw of 15 gives (10 + 15) × 2
        // = 50.
        strength.realCorrect = 2;
        strength.weight = 30;
        Insert(strength);
        OptionMasterData hit;
        hit.statusKindId = 3;
        hit.minValue = 1;
        hit.maxValue = 20;
        hit.realCorrect = 1;
        hit.weight = 10;
        Insert(hit);

        SkillChipMasterData slash;
        slash.id = SLASH;
        slash.nameId = 14;
        Insert(slash);
        MemberMasterData fighter;
        fighter.id = FIGHTER;
        fighter.nameId = 15;
        // By the equipment rule class 3 would give a tenth of the range. The member test expects a
        // fifth, so a roll that used the class would fail it.
        fighter.cls = 3;
        Insert(fighter);
        for (const auto& [id, kind, nameId] :
             std::vector<std::tuple<int, int, int>>{{HERB, 2, 12}, {STONE, 1, 13}}) {
            ExpandableItemMasterData item;
            item.id = id;
            item.kind = kind;
            item.nameId = nameId;
            Insert(item);
        }
        Insert(ExpandableItemTransactionData(HERB, 10));
        Insert(ExpandableItemTransactionData(STONE, 10));
        MyDatabase::Instance().GetExpandableItemTransactionTable()->InitCache();
    }

    // Reads the stock from the database and not through the table object, so a change held back in
    // the cache would show as a wrong count. The item needs a stock row, since the first result
    // row is read.
    static int64_t StoredNum(int itemId) {
        DataTable table =
            Db().ExecuteQuery("SELECT num FROM ExpandableItemTransaction WHERE itemId = ?;", {itemId});
        return DbColumn::GetLongValue(table[0], "num");
    }

    // SQL cannot bind a table name as a parameter, hence the joined text. Ordering by id lets the
    // tests address rows in the order they were granted.
    template <class T>
    static std::vector<T> Rows(const std::string& table) {
        std::vector<T> rows;
        const DataTable found = Db().ExecuteQuery("SELECT * FROM " + table + " ORDER BY id;");
        for (const DataRow& row : found.Rows()) {
            T data;
            data.PutData(row);
            rows.push_back(data);
        }
        return rows;
    }
};

// The amount is num × (1 + 0.5 × (questLevel / 50)) with whole-number division, and the result is
// cut down: 5 at level 99 is 5 × 1.5 = 7.5, so 7. Zero and negative counts add nothing, even at a
// level that would double them.
TEST_F(DungeonRewardManagerTest, StackableRewardsGrowByHalfPerFiftyEnemyLevels) {
    struct Case {
        int itemId, num, questLevel;
        int64_t added;
    };
    const std::vector<Case> cases{
        {HERB, 4, 0, 4},   {HERB, 4, 49, 4},  {HERB, 4, 50, 6},  {HERB, 3, 50, 4},   {HERB, 4, 100, 8},
        {HERB, 1, 120, 2}, {STONE, 5, 99, 7}, {HERB, 0, 100, 0}, {HERB, -2, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.itemId) + " " + std::to_string(c.num) + " at " +
                     std::to_string(c.questLevel));
        // The cases add to the same two stock rows one after another, so the difference is taken
        // from the stock just before the call.
        const int64_t before = StoredNum(c.itemId);
        DungeonRewardManager::GetItem(DungeonRewardManager::KIND_EXPANDABLE_ITEM, c.itemId, c.num,
                                      c.questLevel);
        EXPECT_EQ(StoredNum(c.itemId) - before, c.added);
    }
}

// Level growth reaches the herb but not the sword: one herb at level 120 becomes two, one sword at
// 300 stays one. The count is left out at exactly one, so zero still prints ×0. Kinds 0 and 9 get
// a label here, whereas GetItem throws for kind 0.
TEST_F(DungeonRewardManagerTest, LabelsNameTheRewardAndItsCount) {
    struct Case {
        int kind, id, num, questLevel;
        std::string label;
    };
    const std::vector<Case> cases{
        {4, HERB, 1, 30, "報酬 薬草"},      {4, HERB, 1, 49, "報酬 薬草"},
        {4, HERB, 1, 50, "報酬 薬草"}, // 1.5 rounds down to 1
        {4, HERB, 1, 120, "報酬 薬草 ×2"},  {4, HERB, 3, 50, "報酬 薬草 ×4"},
        {1, SWORD, 1, 300, "報酬 剣"},      {1, SWORD, 2, 0, "報酬 剣 ×2"},
        {2, SLASH, 3, 0, "報酬 斬撃 ×3"},   {3, FIGHTER, 1, 0, "報酬 剣士"},
        {3, FIGHTER, 0, 0, "報酬 剣士 ×0"}, {9, HERB, 1, 0, "報酬 なし"},
        {0, HERB, 1, 0, "報酬 なし"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DungeonRewardManager::GetText(c.kind, c.id, c.num, c.questLevel), c.label)
            << c.kind << " " << c.id << " " << c.num << " " << c.questLevel;
    }
    EXPECT_THROW(DungeonRewardManager::GetText(1, 99, 1, 0), engine::GameError);
}

TEST_F(DungeonRewardManagerTest, EquipmentRewardsRollThreeOptionsAMaterialAndANickname) {
    // Per option: the option draw, then its value over the class's share of the range.
    mRandom->Push(35).Push(9).Push(0).Push(15).Push(39).Push(0);
    mRandom->Push(1);                                            // material 2
    mRandom->Push(0).Push(0);                                    // nickname parts 1 and 126
    mRandom->Push(0).Push(19).Push(30).Push(19).Push(0).Push(0); // the great sword: full range
    mRandom->Push(1).Push(0);                                    // fixed material: nickname only

    // One piece even at quest level 500; a second sword would add a row and use up the great
    // sword's draws.
    DungeonRewardManager::GetItem(DungeonRewardManager::KIND_EQUIP, SWORD, 1, 500);
    DungeonRewardManager::GetItem(DungeonRewardManager::KIND_EQUIP, GREAT_SWORD, 1, 0);

    // Class 15 of 30 halves the value ranges (31 → 16, 20 → 10); class 45 is capped at the full range.
    EXPECT_EQ(mRandom->mAsked,
              (std::vector<int>{40, 10, 40, 16, 40, 10, 2, 2, 1, 40, 31, 40, 20, 40, 31, 2, 1}));
    const auto rows = Rows<EquipItemTransactionData>("EquipItemTransaction");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].itemId, SWORD);
    EXPECT_EQ(rows[0].optionIds, "3.1.3");
    // Draw 35 falls in option 3 and 9 gives 1 + 9 = 10; draw 0 falls in option 1 and 15 gives 50;
    // draw 39 is option 3 again and 0 gives 1. An option may repeat within one item.
    EXPECT_EQ(rows[0].optionValues, "10.50.1");
    EXPECT_EQ(rows[0].materialId, 2);
    EXPECT_EQ(rows[0].nicknameId, 126001);
    EXPECT_EQ(rows[0].level, 0);
    EXPECT_EQ(rows[0].partsId, 999);
    EXPECT_EQ(rows[0].lockFlg, 0);
    EXPECT_EQ(rows[1].itemId, GREAT_SWORD);
    EXPECT_EQ(rows[1].optionIds, "1.3.1");
    // (10 + 19) × 2 = 58, then 1 + 19 = 20, then 10 × 2 = 20.
    EXPECT_EQ(rows[1].optionValues, "58.20.20");
    EXPECT_EQ(rows[1].materialId, 7);
    EXPECT_EQ(rows[1].nicknameId, 2 + 126000);
    EXPECT_TRUE(mRandom->mQueue.empty());
}

TEST_F(DungeonRewardManagerTest, ChipAndMemberRewardsMakeOneRowPerPiece) {
    // No draws are queued for the chips, so a random roll in either chip call would throw.
    DungeonRewardManager::GetItem(DungeonRewardManager::KIND_SKILL_CHIP, SLASH, 0, 0);
    EXPECT_TRUE(Rows<SkillChipTransactionData>("SkillChipTransaction").empty());
    DungeonRewardManager::GetItem(DungeonRewardManager::KIND_SKILL_CHIP, SLASH, 2, 0);
    const auto chips = Rows<SkillChipTransactionData>("SkillChipTransaction");
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0].chipId, SLASH);
    EXPECT_EQ(chips[1].chipId, SLASH);
    EXPECT_EQ(chips[1].slotId, 999);

    // Members roll at a fifth of the range (31 → 7, 20 → 4), whatever their class.
    mRandom->Push(0).Push(6).Push(0).Push(0).Push(39).Push(3);
    DungeonRewardManager::GetItem(DungeonRewardManager::KIND_MEMBER, FIGHTER, 1, 0);
    EXPECT_EQ(mRandom->mAsked, (std::vector<int>{40, 7, 40, 7, 40, 4}));
    const auto members = Rows<MemberTransactionData>("MemberTransaction");
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].memberId, FIGHTER);
    EXPECT_EQ(members[0].optionIds, "1.1.3");
    // (10 + 6) × 2 = 32, 10 × 2 = 20 and 1 + 3 = 4. The share 31 / 5 = 6.2 is asked as 7, which
    // makes 6 the highest possible draw.
    EXPECT_EQ(members[0].optionValues, "32.20.4");
}

TEST_F(DungeonRewardManagerTest, UnknownKindsAndIdsAreRefused) {
    EXPECT_THROW(DungeonRewardManager::GetItem(5, HERB, 1, 0), engine::GameError);
    EXPECT_THROW(DungeonRewardManager::GetItem(0, HERB, 1, 0), engine::GameError);
    EXPECT_THROW(DungeonRewardManager::GetItem(1, 99, 1, 0), engine::GameError);
    EXPECT_THROW(DungeonRewardManager::GetItem(4, 99, 1, 0), engine::GameError);
    // The unknown equipment id failed without leaving a row behind.
    EXPECT_TRUE(Rows<EquipItemTransactionData>("EquipItemTransaction").empty());
}

TEST_F(DungeonRewardManagerTest, TakeBackDrawsStackablesOnlyAndNeverBelowZero) {
    DungeonRewardManager::RemoveItem(4, HERB, 3);
    EXPECT_EQ(StoredNum(HERB), 7);
    // Taking 15 from a stock of 10 leaves 0, not -5.
    DungeonRewardManager::RemoveItem(4, STONE, 15);
    EXPECT_EQ(StoredNum(STONE), 0);

    // An equipment id that is also a stackable id: nothing is drawn from the stock.
    DungeonRewardManager::RemoveItem(1, HERB, 2);
    DungeonRewardManager::RemoveItem(3, HERB, 2);
    EXPECT_EQ(StoredNum(HERB), 7);
}

} // namespace
} // namespace clocktest
