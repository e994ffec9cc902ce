/*
 * Checks the select queries of the master tables against small databases made from handwritten
 * rows. A test adds rows to the fixture's source, calls Build, and then queries table objects
 * opened on the resulting file, so rows added to the source after Build do not reach that
 * database. The fixture is new for each test and starts with headers but no rows. Results are
 * mostly compared as id lists, which checks the order of the rows as well as their selection.
 */
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/master/ItemChipMasterTable.h"
#include "data/tables/master/MaterialMasterTable.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "data/tables/master/NicknameMasterTable.h"
#include "data/tables/master/OptionMasterTable.h"
#include "data/tables/master/QuestMasterTable.h"
#include "data/tables/master/SkillChipCustomizeMasterTable.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "engine/core/GameError.h"
#include "tests/data/TempDir.h"
#include "tests/data/tables/master/GameDataFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Works for records with an id member; order and duplicates are kept, so a row returned twice
// shows up in the comparison.
std::vector<int> IdsOf(const auto& records) {
    std::vector<int> ids;
    for (const auto& record : records) {
        ids.push_back(record.id);
    }
    return ids;
}

// A row with every column "0" except the given ones.
void AddRow(GameDataSource& source, const char* table,
            std::initializer_list<std::pair<const char*, std::string>> cells) {
    GameDataSourceTable& t = source.Get(table);
    // Sized from the header, so a column added to the schema needs no change here. The zero goes
    // into text columns as well.
    std::vector<std::string> row(t.Header().size(), "0");
    t.AddRow(row);
    for (const auto& [column, value] : cells) {
        // The row was appended just above, so the last index is the one to fill in.
        t.SetCell(t.RowCount() - 1, column, value);
    }
}

// The attack speed is the same for all monsters and gives the pool test a known value to read
// back.
void AddMonster(GameDataSource& s, int id, int kind, int type, int cls, int boss = 0) {
    AddRow(s, "MonsterMaster",
           {{"id", std::to_string(id)},
            {"kind", std::to_string(kind)},
            {"type", std::to_string(type)},
            {"cls", std::to_string(cls)},
            {"bossFlg", std::to_string(boss)},
            {"atkSpeed", "3"}});
}

class MasterQuery : public testing::Test {
protected:
    // The file name is fixed, so a test calls this once. The database it returns is local to the
    // test body and closes before the fixture's folder goes.
    std::unique_ptr<SqliteDatabase> Build() { return BuildFixtureDatabase(mSource, mDir / "fixture.db"); }

    TempDir mDir;
    GameDataSource mSource = EmptyGameDataSource();
};

} // namespace

TEST_F(MasterQuery, MonsterClassRangeMeansExactlyMinUnlessMinIsBelowMax) {
    for (int cls = 1; cls <= 6; ++cls) {
        // Ids encode the class: monster 103 has class 3.
        AddMonster(mSource, 100 + cls, 1, 1, cls);
    }
    auto db = Build();
    MonsterMasterTable table(*db);
    struct Case {
        int minCls, maxCls;
        std::vector<int> ids;
    };
    // With 3 and 3 the classes are equal and only 103 fits. With 5 and 2 the maximum is ignored
    // and the minimum alone counts, giving 105. Only 2 and 5 form a range, and both ends belong to
    // it.
    for (const Case& c : std::vector<Case>{{3, 3, {103}}, {5, 2, {105}}, {2, 5, {102, 103, 104, 105}}}) {
        EXPECT_EQ(IdsOf(table.SelectFromKindAndType({1}, {1}, {}, {}, c.minCls, c.maxCls)), c.ids)
            << c.minCls << "-" << c.maxCls;
    }
}

TEST_F(MasterQuery, MonsterPoolFiltersKindTypeBossAndRemoveButOuterAlwaysJoinsOnce) {
    // Monsters 1 and 6 fit kind 1, type 1, class 1. The others each miss: 2 by kind, 3 by type, 4
    // as a boss, and 5 by kind, type and class.
    AddMonster(mSource, 1, 1, 1, 1);
    AddMonster(mSource, 2, 2, 1, 1);
    AddMonster(mSource, 3, 1, 2, 1);
    AddMonster(mSource, 4, 1, 1, 1, 1);
    AddMonster(mSource, 5, 9, 9, 9);
    AddMonster(mSource, 6, 1, 1, 1);
    auto db = Build();
    MonsterMasterTable table(*db);
    EXPECT_EQ(IdsOf(table.SelectFromKindAndType({1}, {1}, {}, {}, 1, 1)), (std::vector<int>{1, 6}));
    EXPECT_EQ(IdsOf(table.SelectFromKindAndType({1, 2}, {1, 2}, {}, {}, 1, 1)),
              (std::vector<int>{1, 2, 3, 6}));
    // The fourth list adds ids regardless of the filters, so boss 4 gets in.
    EXPECT_EQ(IdsOf(table.SelectFromKindAndType({1}, {1}, {}, {4}, 1, 1)), (std::vector<int>{1, 4, 6}));
    // The third list takes ids out of the filtered pool.
    EXPECT_EQ(IdsOf(table.SelectFromKindAndType({1}, {1}, {1}, {}, 1, 1)), (std::vector<int>{6}));
    // Monster 6 is in both lists and stays, so adding wins over removing; 5 comes in although it
    // fits no filter.
    EXPECT_EQ(IdsOf(table.SelectFromKindAndType({1}, {1}, {6}, {6, 5}, 1, 1)), (std::vector<int>{1, 5, 6}));
    // Monster 1 fits the filters and is also added by id, yet appears once.
    EXPECT_EQ(IdsOf(table.SelectFromKindAndType({1}, {1}, {}, {1}, 1, 1)), (std::vector<int>{1, 6}));
    EXPECT_EQ(table.SelectFromKindAndType({1}, {1}, {}, {}, 1, 1).front().atkSpeed, 3.0f);
}

TEST_F(MasterQuery, MonsterPoolWithoutKindsOrTypesIsAnArgumentError) {
    AddMonster(mSource, 1, 1, 1, 1);
    auto db = Build();
    MonsterMasterTable table(*db);
    EXPECT_THROW(table.SelectFromKindAndType({}, {1}, {}, {}, 1, 1), engine::ArgumentError);
    // An id to add does not make up for the empty type list.
    EXPECT_THROW(table.SelectFromKindAndType({1}, {}, {}, {1}, 1, 1), engine::ArgumentError);
}

TEST_F(MasterQuery, NicknamePartsSplitAfterId125) {
    // The ids sit on both sides of the border, and each weight equals its id, so a sum shows which
    // rows went in: 1 + 125 = 126 and 126 + 200 = 326.
    for (int id : {1, 125, 126, 200}) {
        AddRow(mSource, "NicknameMaster", {{"id", std::to_string(id)}, {"weight", std::to_string(id)}});
    }
    auto db = Build();
    NicknameMasterTable table(*db);
    EXPECT_EQ(IdsOf(table.SelectFromKind(1)), (std::vector<int>{1, 125}));
    EXPECT_EQ(IdsOf(table.SelectFromKind(2)), (std::vector<int>{126, 200}));
    // Kind 0 gives the same half as kind 2; of the kinds tried here, only 1 selects the lower one.
    EXPECT_EQ(IdsOf(table.SelectFromKind(0)), (std::vector<int>{126, 200}));
    EXPECT_EQ(table.SumWeight(1), 126);
    EXPECT_EQ(table.SumWeight(2), 326);
}

TEST_F(MasterQuery, SumWeightOfAnEmptySelectionIsZero) {
    // The one member makes the kind 2 check below an empty selection in a table that has rows,
    // while the other tables are empty altogether. SQL's SUM over no rows is NULL, so the zero has
    // to be provided for.
    AddRow(mSource, "MemberMaster", {{"id", "1"}, {"kind", "1"}, {"weight", "7"}});
    auto db = Build();
    EXPECT_EQ(OptionMasterTable(*db).SumWeight(), 0);
    EXPECT_EQ(MaterialMasterTable(*db).SumWeight(), 0);
    EXPECT_EQ(SkillChipCustomizeMasterTable(*db).SumWeight(), 0);
    EXPECT_EQ(NicknameMasterTable(*db).SumWeight(1), 0);
    EXPECT_EQ(MemberMasterTable(*db).SumWeight(2), 0);
    EXPECT_EQ(MemberMasterTable(*db).SumWeight(1), 7);
}

TEST_F(MasterQuery, WeightedWalkFollowsKeyOrder) {
    // Written out of key order: the walk must still meet weights 0, 3, 2 in ascending id.
    AddRow(mSource, "OptionMaster", {{"statusKindId", "3"}, {"weight", "2"}});
    AddRow(mSource, "OptionMaster", {{"statusKindId", "1"}, {"weight", "0"}});
    AddRow(mSource, "OptionMaster", {{"statusKindId", "2"}, {"weight", "3"}});
    auto db = Build();
    OptionMasterTable table(*db);
    // The total bounds the draws: a draw of 5 or more would pass every row without picking one.
    ASSERT_EQ(table.SumWeight(), 5);
    std::vector<OptionMasterData> rows = table.SelectAll();
    std::vector<int> picked;
    for (int draw = 0; draw < 5; ++draw) {
        int sum = 0;
        for (const OptionMasterData& row : rows) {
            sum += row.weight;
            // A row is picked when the running sum first exceeds the draw. The sums are 0, 3 and
            // 5, so draws 0 to 2 pick id 2 and draws 3 and 4 pick id 3. Id 1 has weight 0 and can
            // never be picked, as no draw is below 0.
            if (draw < sum) {
                picked.push_back(row.statusKindId);
                break;
            }
        }
    }
    EXPECT_EQ(picked, (std::vector<int>{2, 2, 2, 3, 3}));
}

TEST_F(MasterQuery, ChipAndEquipmentFilters) {
    // Of the three chips only 1 has both the right kind and the create flag; 2 lacks the flag and
    // 3 has another kind.
    AddRow(mSource, "SkillChipMaster", {{"id", "1"}, {"kind", "1"}, {"createAbleFlg", "1"}});
    AddRow(mSource, "SkillChipMaster", {{"id", "2"}, {"kind", "1"}, {"createAbleFlg", "0"}});
    AddRow(mSource, "SkillChipMaster", {{"id", "3"}, {"kind", "2"}, {"createAbleFlg", "1"}});
    AddRow(mSource, "ItemChipMaster", {{"id", "1"}, {"kind", "2"}});
    AddRow(mSource, "ItemChipMaster", {{"id", "2"}, {"kind", "2"}});
    AddRow(mSource, "EquipItemMaster", {{"id", "1"}, {"cls", "4"}, {"dropFlg", "1"}});
    AddRow(mSource, "EquipItemMaster", {{"id", "2"}, {"cls", "4"}, {"dropFlg", "0"}});
    AddRow(mSource, "EquipItemMaster", {{"id", "3"}, {"cls", "5"}, {"dropFlg", "1"}});
    auto db = Build();
    EXPECT_EQ(IdsOf(SkillChipMasterTable(*db).SelectFromItemKind(1)), (std::vector<int>{1}));
    EXPECT_EQ(IdsOf(ItemChipMasterTable(*db).SelectFromItemKind(2)), (std::vector<int>{1, 2}));
    EquipItemMasterTable equip(*db);
    // With false the drop flag is not looked at, so item 2 is included; with true it must be set.
    // Item 3 is of another class in both cases.
    EXPECT_EQ(IdsOf(equip.SelectFromItemClass(4, false)), (std::vector<int>{1, 2}));
    EXPECT_EQ(IdsOf(equip.SelectFromItemClass(4, true)), (std::vector<int>{1}));
    EXPECT_FALSE(equip.SelectFromPrimaryKey(0).has_value());
    EXPECT_TRUE(equip.SelectFromPrimaryKey(1)->dropFlg);
}

TEST_F(MasterQuery, FlagOtherThanOneReadsFalse) {
    auto db = Build();
    // Written by SQL because AddRow would put "0" into every other column. Here they stay unset,
    // which the basePrices check below relies on.
    db->ExecuteNonQuery("INSERT INTO EquipItemMaster (id, dropFlg) VALUES (1, 2), (2, 1);");
    EquipItemMasterTable equip(*db);
    // The flag holds 2, which is not zero and still reads as false.
    EXPECT_FALSE(equip.SelectFromPrimaryKey(1)->dropFlg);
    EXPECT_TRUE(equip.SelectFromPrimaryKey(2)->dropFlg);
    EXPECT_EQ(equip.SelectFromPrimaryKey(1)->basePrices, "");
}

// Adds three quests, each with a living giver, before each test. Quests 1 and 2 are of kind 2;
// quest 3 is the only one of kind 1, so a query that ignored the kind would return it too.
class QuestOffer : public MasterQuery {
protected:
    void SetUp() override {
        for (int id : {1, 2}) {
            AddRow(mSource, "QuestMaster",
                   {{"id", std::to_string(id)}, {"npcId", std::to_string(id)}, {"kind", "2"}});
            AddRow(mSource, "NpcTransaction", {{"npcId", std::to_string(id)}, {"killFlg", "0"}});
        }
        AddRow(mSource, "QuestMaster", {{"id", "3"}, {"npcId", "3"}, {"kind", "1"}});
        AddRow(mSource, "NpcTransaction", {{"npcId", "3"}, {"killFlg", "0"}});
    }
};

TEST_F(QuestOffer, EachConditionKeepsAQuestOut) {
    struct Case {
        const char* name;
        std::string statement;
    };
    // Each statement breaks one condition for quest 2 and leaves quest 1 alone, so the expected
    // change is from both quests to quest 1. For a cleared quest the row itself counts, whatever
    // its flag says.
    for (const Case& c : std::vector<Case>{
             {"cleared, even with clearFlg 0", "INSERT INTO QuestClearTransaction VALUES (2, 0);"},
             {"already on offer", "INSERT INTO QuestTransaction (questId, dungeonSubId) VALUES (2, 1);"},
             {"giver killed", "UPDATE NpcTransaction SET killFlg = 1 WHERE npcId = 2;"},
             {"giver without a row", "DELETE FROM NpcTransaction WHERE npcId = 2;"},
         }) {
        // The statement changes the database, so each case gets its own file built from the
        // unchanged source. The folder is declared first so that it outlives the connection.
        TempDir dir;
        auto db = BuildFixtureDatabase(mSource, dir / "quest.db");
        QuestMasterTable table(*db);
        // Shows that both quests were on offer beforehand, so a later absence is due to the
        // statement.
        EXPECT_EQ(IdsOf(table.SelectFromKindOnlyAliveNpc(2, 0)), (std::vector<int>{1, 2})) << c.name;
        db->ExecuteNonQuery(c.statement);
        EXPECT_EQ(IdsOf(table.SelectFromKindOnlyAliveNpc(2, 0)), (std::vector<int>{1})) << c.name;
        // Asking for quest 2 by its id does not get around the condition; an id of 0, as above,
        // means no particular quest.
        EXPECT_TRUE(table.SelectFromKindOnlyAliveNpc(2, 2).empty()) << c.name;
    }
}

TEST_F(QuestOffer, KindAndQuestIdSelect) {
    auto db = Build();
    QuestMasterTable table(*db);
    EXPECT_EQ(IdsOf(table.SelectFromKindOnlyAliveNpc(2, 2)), (std::vector<int>{2}));
    EXPECT_EQ(IdsOf(table.SelectFromKindOnlyAliveNpc(1, 0)), (std::vector<int>{3}));
    // Quest 3 exists but is of kind 1: kind and id must both match.
    EXPECT_TRUE(table.SelectFromKindOnlyAliveNpc(2, 3).empty());
    EXPECT_TRUE(table.SelectFromKindOnlyAliveNpc(1, 1).empty());
}
