/*
 * Tests the game data in three forms: the source tables, the checker that judges them, and the
 * built assets made from them. The source is loaded once and shared as a constant, and the fault
 * cases edit a copy of it and expect the checker to name a given rule. The volume test counts rows
 * and distinct values in the same source. The remaining tests compare the built database, language
 * table and sprites with the source, so the assets must have been built before they run.
 */
#include "data/sqlite/DbColumn.h"
#include "data/MyDatabase.h"
#include "tools/gamedata/GameDataChecker.h"
#include "tools/gamedata/GameDataSprites.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "data/tables/master/TextMasterData.h"
#include "tests/data/TempDir.h"
#include "tests/data/tables/master/GameDataFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string instead of an error. The caller's own
// expectation then fails, for example because a key or a version is not found in the text.
std::string ReadIfAny(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) {
        text << in.rdbuf();
    }
    return text.str();
}

// Loaded on the first call and kept for the rest of the process, because many parameterized cases
// need it. It is handed out as const: a test that wants to change a table has to copy the source
// first.
const GameDataSource& Shipped() {
    static const GameDataSource source = GameDataSource::LoadDirectory(ShippedSourceFolder());
    return source;
}

// These keys come from the language file in the source tree, not from the built one. The built
// file also holds the master texts, so using it here would hide which keys the base file supplies
// by itself.
const std::set<std::string>& BaseKeys() {
    static const std::set<std::string> keys = GameDataChecker::KeysOfLanguageTable(
        ReadIfAny(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "Texts" / "japanese.txt"));
    return keys;
}

// One line per fault with the rule in brackets, so a failed expectation shows which rules fired
// and why.
std::string Describe(const std::vector<GameDataFault>& faults) {
    std::string text;
    for (const GameDataFault& fault : faults) {
        text += "[" + fault.rule + "] " + fault.message + "\n";
    }
    return text;
}

// Finds the row by the table's first column, which serves as the key, and overwrites one cell. The
// value is text, so cases can plant words or malformed lists in number columns. ASSERT_TRUE
// returns from this helper only: when the row is missing the test is marked as failed, but the
// caller continues with the source unchanged.
void Set(GameDataSource& s, const char* table, long long key, const char* column, std::string value) {
    GameDataSourceTable& t = s.Get(table);
    std::optional<std::size_t> row = t.FindRow(t.Header().front(), key);
    ASSERT_TRUE(row.has_value()) << table << " " << key;
    t.SetCell(*row, column, std::move(value));
}

// Takes out a whole row, for cases where the fault is an absent key and not a bad value. The row
// is looked up in the same way as in Set, and a missing key fails the test here too.
void Remove(GameDataSource& s, const char* table, long long key) {
    GameDataSourceTable& t = s.Get(table);
    std::optional<std::size_t> row = t.FindRow(t.Header().front(), key);
    ASSERT_TRUE(row.has_value()) << table << " " << key;
    t.RemoveRow(*row);
}

} // namespace

// This is also the baseline for the planted faults below. If the shipped content already broke a
// rule, the case for that rule would pass without its edit having any effect.
TEST(GameDataContent, ShippedContentPassesTheChecker) {
    std::vector<GameDataFault> faults = GameDataChecker::Check(Shipped(), BaseKeys());
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

// One case: an edit that breaks the content and the rule expected to report it. The name becomes
// part of the test's name, so it must be unique and may hold only letters, digits and underscores,
// as GoogleTest demands.
struct PlantedFault {
    const char* name;
    const char* rule;
    std::function<void(GameDataSource&)> plant;
};

class GameDataPlantedFault : public testing::TestWithParam<PlantedFault> {};

TEST_P(GameDataPlantedFault, IsReportedUnderItsRule) {
    // A copy, so the edit cannot leak into the shared source and disturb the cases that run
    // afterwards.
    GameDataSource source = Shipped();
    GetParam().plant(source);
    std::vector<GameDataFault> faults = GameDataChecker::Check(source, BaseKeys());
    // One fault under the expected rule is enough. An edit may break further rules as a side
    // effect, and these are not counted against the case.
    bool found = false;
    for (const GameDataFault& fault : faults) {
        // The rule is compared by its text, so the two sides need not be the same string object.
        found = found || fault.rule == GetParam().rule;
    }
    EXPECT_TRUE(found) << GetParam().name << " gave:\n" << Describe(faults);
}

// Each entry holds a name, the expected rule and the edit. Most edits touch a single cell, which
// keeps the cause of a report clear. For example, defineTwice gives text 5002 the define
// M_STATUS_NAME_1, which text 5001 already has, and expects RULE_DEFINE. The keys refer to rows of
// the shipped tables, so removing or renumbering such a row there makes its case fail in Set or
// Remove.
INSTANTIATE_TEST_SUITE_P(
    OnePerRule, GameDataPlantedFault,
    testing::Values(
        PlantedFault{"flag2", GameDataChecker::RULE_CELL,
                     [](GameDataSource& s) { Set(s, "EquipItemMaster", 101, "dropFlg", "2"); }},
        PlantedFault{"wordInInt", GameDataChecker::RULE_CELL,
                     [](GameDataSource& s) { Set(s, "MonsterMaster", 101, "hp", "many"); }},
        PlantedFault{"duplicateKey", GameDataChecker::RULE_CELL,
                     [](GameDataSource& s) { Set(s, "NpcMaster", 2, "id", "1"); }},
        PlantedFault{"nameId", GameDataChecker::RULE_TEXT,
                     [](GameDataSource& s) { Set(s, "MonsterMaster", 101, "nameId", "999999"); }},
        PlantedFault{"descriptionId", GameDataChecker::RULE_TEXT,
                     [](GameDataSource& s) { Set(s, "QuestMaster", 1001, "descriptionId", "7"); }},
        PlantedFault{"defineWithoutText", GameDataChecker::RULE_DEFINE,
                     [](GameDataSource& s) { Set(s, "TextMaster", 5001, "text", ""); }},
        PlantedFault{"defineTwice", GameDataChecker::RULE_DEFINE,
                     [](GameDataSource& s) { Set(s, "TextMaster", 5002, "define", "M_STATUS_NAME_1"); }},
        PlantedFault{
            "skillSecondsTwo", GameDataChecker::RULE_FORMAT,
            [](GameDataSource& s) { Set(s, "TextMaster", 131012, "text", "{2}秒間、攻撃力を上げる。"); }},
        PlantedFault{"talentWithoutValue", GameDataChecker::RULE_FORMAT,
                     [](GameDataSource& s) { Set(s, "TextMaster", 150501, "text", "最大HPが上がる。"); }},
        PlantedFault{"itemChipBrace", GameDataChecker::RULE_FORMAT,
                     [](GameDataSource& s) { Set(s, "TextMaster", 134001, "text", "HPを{0回復する。"); }},
        PlantedFault{
            "materialId", GameDataChecker::RULE_REFERENCE,
            [](GameDataSource& s) { Set(s, "EquipItemFixedMaterialMaster", 21, "materialId", "7"); }},
        PlantedFault{"dungeonSubId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "DungeonMaster", 3, "dungeonSubId", "999"); }},
        PlantedFault{"questSubIds", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "QuestMaster", 1001, "dungeonSubIds", "101.999"); }},
        PlantedFault{"bossId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "QuestFixedMaster", 2001, "bossId", "1"); }},
        PlantedFault{"dropItemInfoId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "DungeonMaster", 5, "dropItemInfoId", "999"); }},
        PlantedFault{"npcId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "QuestMaster", 2003, "npcId", "999"); }},
        PlantedFault{"chipId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "MemberMaster", 4, "chipId", "999"); }},
        PlantedFault{"addStateId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "SkillChipMaster", 12, "addStateId", "99"); }},
        PlantedFault{"shopItem", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "ShopCoinMaster", 5, "itemId", "99"); }},
        PlantedFault{"premiseChip", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "ItemChipMaster", 2, "baseNeedChipIds", "77"); }},
        PlantedFault{"useMaterialsId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "ItemChipMaster", 4, "useMaterials", "107:5"); }},
        PlantedFault{"exceptionId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "DungeonMaster", 7, "exceptionMonsterIds", "9999"); }},
        PlantedFault{"optionStatus", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "MaterialMaster", 1, "optionIdsA", "103"); }},
        PlantedFault{"rewardId", GameDataChecker::RULE_REFERENCE,
                     [](GameDataSource& s) { Set(s, "DungeonMaster", 2, "rewardId", "999"); }},
        PlantedFault{"basePricesFive", GameDataChecker::RULE_LIST,
                     [](GameDataSource& s) { Set(s, "EquipItemMaster", 101, "basePrices", "1.1.1.1.1"); }},
        PlantedFault{"unpairedOptions", GameDataChecker::RULE_LIST,
                     [](GameDataSource& s) { Set(s, "NicknameMaster", 1, "optionValues", "4.4"); }},
        PlantedFault{"dropWeightsZero", GameDataChecker::RULE_LIST,
                     [](GameDataSource& s) {
                         // Six entries that add up to 0. The list keeps its length, so only the
                         // missing positive weight can be the fault.
                         Set(s, "DropItemInfoMaster", 1, "elementMaterialDropRates", "0.0.0.0.0.0");
                     }},
        PlantedFault{"dropWeightsSeven", GameDataChecker::RULE_LIST,
                     [](GameDataSource& s) {
                         // Seven entries, one more than in the case above. The weights are
                         // positive, so here the length is what is wrong.
                         Set(s, "DropItemInfoMaster", 2, "elementMaterialDropRates", "1.1.1.1.1.1.1");
                     }},
        PlantedFault{"rewardLengths", GameDataChecker::RULE_LIST,
                     [](GameDataSource& s) { Set(s, "QuestMaster", 1002, "rewardItemNums", "5.1"); }},
        PlantedFault{"emptyPool", GameDataChecker::RULE_LIST,
                     [](GameDataSource& s) { Set(s, "DungeonSubMaster", 4, "typeIds", ""); }},
        PlantedFault{"badPair", GameDataChecker::RULE_LIST,
                     [](GameDataSource& s) { Set(s, "ItemChipMaster", 3, "useMaterials", "101-30"); }},
        PlantedFault{"optionWeights", GameDataChecker::RULE_WEIGHT,
                     [](GameDataSource& s) {
                         // The weight is cleared in every row, because a single positive one left
                         // over would keep the total above 0.
                         GameDataSourceTable& table = s.Get("OptionMaster");
                         for (std::size_t r = 0; r < table.RowCount(); ++r) {
                             table.SetCell(r, "weight", "0");
                         }
                     }},
        PlantedFault{"recruitWeights", GameDataChecker::RULE_WEIGHT,
                     [](GameDataSource& s) {
                         // With every weight at 0 no member passes the recruitable filter of
                         // VolumeAndBalance, which asks for a weight above 0.
                         GameDataSourceTable& table = s.Get("MemberMaster");
                         for (std::size_t r = 0; r < table.RowCount(); ++r) {
                             table.SetCell(r, "weight", "0");
                         }
                     }},
        PlantedFault{"equipKind7", GameDataChecker::RULE_RANGE,
                     [](GameDataSource& s) { Set(s, "EquipItemMaster", 5110, "kind", "7"); }},
        PlantedFault{"race17", GameDataChecker::RULE_RANGE,
                     [](GameDataSource& s) { Set(s, "MonsterMaster", 1605, "kind", "17"); }},
        PlantedFault{"chipKind5", GameDataChecker::RULE_RANGE,
                     [](GameDataSource& s) { Set(s, "ItemChipMaster", 7, "kind", "5"); }},
        PlantedFault{"questKind3", GameDataChecker::RULE_RANGE,
                     [](GameDataSource& s) { Set(s, "QuestMaster", 1005, "kind", "3"); }},
        PlantedFault{"memberClass5", GameDataChecker::RULE_RANGE,
                     [](GameDataSource& s) { Set(s, "MemberMaster", 16, "cls", "5"); }},
        PlantedFault{"nicknameSplit", GameDataChecker::RULE_RANGE,
                     [](GameDataSource& s) {
                         // Cuts off the tail of the table so that the upper id group, above 125,
                         // disappears. Rows are removed from the end and the loop stops at the
                         // first id of 125 or less, so it relies on the upper ids standing last.
                         // RowCount is tested first because RowCount() - 1 would wrap around on an
                         // empty table.
                         GameDataSourceTable& table = s.Get("NicknameMaster");
                         while (table.RowCount() > 0 && table.IntOr0(table.RowCount() - 1, "id") > 125) {
                             table.RemoveRow(table.RowCount() - 1);
                         }
                     }},
        PlantedFault{"undroppableClass", GameDataChecker::RULE_DROP_CLASS,
                     [](GameDataSource& s) {
                         // The six ids share the ending 127, one in each block of a thousand from
                         // 0 to 5. They are cleared together, since one of them that still drops
                         // could keep the class obtainable.
                         for (long long id : {127LL, 1127LL, 2127LL, 3127LL, 4127LL, 5127LL}) {
                             Set(s, "EquipItemMaster", id, "dropFlg", "0");
                         }
                     }},
        PlantedFault{"deadPool", GameDataChecker::RULE_POOL,
                     [](GameDataSource& s) {
                         // Both cells of the row stay filled, unlike in emptyPool. The fault lies
                         // in the combination: kinds 1 and 16 together with type 9 are meant to
                         // select no monster.
                         Set(s, "DungeonSubMaster", 1, "kindIds", "1.16");
                         Set(s, "DungeonSubMaster", 1, "typeIds", "9");
                     }},
        PlantedFault{"missingItem", GameDataChecker::RULE_REQUIRED,
                     [](GameDataSource& s) { Remove(s, "ExpandableItemTransaction", 262); }},
        PlantedFault{"cacheKind", GameDataChecker::RULE_REQUIRED,
                     [](GameDataSource& s) { Set(s, "ExpandableItemMaster", 104, "kind", "2"); }},
        PlantedFault{"poisonNotActive", GameDataChecker::RULE_REQUIRED,
                     [](GameDataSource& s) { Set(s, "AddStateMaster", 2, "kind", "4"); }},
        PlantedFault{"noRegeneration", GameDataChecker::RULE_REQUIRED,
                     [](GameDataSource& s) { Set(s, "MonsterMaster", 7011, "autoHealHpInterval", "0"); }},
        PlantedFault{"stageGap", GameDataChecker::RULE_REQUIRED,
                     [](GameDataSource& s) { Remove(s, "DungeonClearTransaction", 20); }},
        PlantedFault{"firstStageLocked", GameDataChecker::RULE_REQUIRED,
                     [](GameDataSource& s) { Set(s, "DungeonClearTransaction", 1, "releaseFlg", "0"); }},
        PlantedFault{"namedPlayer", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "GameTransaction", 1, "name", "ユウ"); }},
        PlantedFault{"noStamina", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "GameTransaction", 1, "stamina", "3"); }},
        PlantedFault{"talentRaised", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "PassiveSkillTransaction", 3, "level", "1"); }},
        PlantedFault{"deadGiver", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "NpcTransaction", 4, "killFlg", "1"); }},
        PlantedFault{"weakSkill", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "SkillChipMaster", 1, "specValue", "10"); }},
        PlantedFault{"costlySkill", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "SkillChipMaster", 1, "useMp", "11"); }},
        PlantedFault{"costlyItem", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "ItemChipMaster", 1, "useMaterials", "101:10"); }},
        PlantedFault{"waterItem", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "ItemChipMaster", 1, "useMaterials", "102:1"); }},
        PlantedFault{"shopOrder", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "ShopCoinMaster", 1, "itemId", "262"); }},
        PlantedFault{"weaponNotFirst", GameDataChecker::RULE_START,
                     [](GameDataSource& s) { Set(s, "EquipItemTransaction", 1, "itemId", "101"); }}),
    [](const testing::TestParamInfo<PlantedFault>& point) { return std::string(point.param.name); });

// Guards the amount of content and its spread. Most limits are lower bounds, so tables can grow
// without touching the test, while exact numbers are used for closed sets such as races, equipment
// kinds and classes.
TEST(GameDataContent, VolumeAndBalance) {
    const GameDataSource& s = Shipped();
    const GameDataSourceTable& stages = s.Get("DungeonMaster");
    ASSERT_GE(stages.RowCount(), 40u);
    // Sets drop duplicates, so each one reaches the number of stages only if no two stages share a
    // value. With 40 stages and one boss used twice, the boss set would hold 39 entries and fail.
    std::set<int> subs, bosses, drops;
    for (std::size_t r = 0; r < stages.RowCount(); ++r) {
        subs.insert(stages.IntOr0(r, "dungeonSubId"));
        bosses.insert(stages.IntOr0(r, "bossId"));
        drops.insert(stages.IntOr0(r, "dropItemInfoId"));
        // The first stage has no predecessor. After it the level must rise strictly, so two
        // neighbours with the same level fail as well. The message counts stages from 1.
        if (r > 0) {
            EXPECT_GT(stages.IntOr0(r, "level"), stages.IntOr0(r - 1, "level")) << "stage " << r + 1;
        }
    }
    EXPECT_EQ(subs.size(), stages.RowCount());
    EXPECT_EQ(bosses.size(), stages.RowCount());
    EXPECT_EQ(drops.size(), stages.RowCount());

    const GameDataSourceTable& monsters = s.Get("MonsterMaster");
    std::set<int> races;
    int normal = 0;
    for (std::size_t r = 0; r < monsters.RowCount(); ++r) {
        races.insert(monsters.IntOr0(r, "kind"));
        // Bosses are left out, so the minimum of 80 below has to be met by normal monsters alone,
        // however many bosses the table has.
        normal += monsters.IntOr0(r, "bossFlg") == 0 ? 1 : 0;
    }
    EXPECT_GE(monsters.RowCount(), 80u);
    EXPECT_GE(normal, 80);
    EXPECT_EQ(races.size(), 16u);

    // Counts the kept rows for each value of a column. The size of the map is the number of
    // different values, and each entry tells how many rows carry that value. Kinds 1, 1 and 3 give
    // {1: 2, 3: 1}, which is two distinct values from three rows.
    auto distinct = [&](const char* table, const char* column,
                        std::function<bool(const GameDataSourceTable&, std::size_t)> keep) {
        std::map<int, int> counts;
        const GameDataSourceTable& t = s.Get(table);
        for (std::size_t r = 0; r < t.RowCount(); ++r) {
            if (keep(t, r)) {
                ++counts[t.IntOr0(r, column)];
            }
        }
        return counts;
    };
    auto all = [](const GameDataSourceTable&, std::size_t) { return true; };
    EXPECT_EQ(distinct("EquipItemMaster", "kind", all).size(), 6u);
    EXPECT_GE(s.Get("MaterialMaster").RowCount(), 20u);
    auto nick = distinct("NicknameMaster", "id", all);
    // The map is keyed by id, so this counts different ids and not rows. Id 125 belongs to the
    // lower group, the same border that the nicknameSplit case uses. Each group needs 40 of its
    // own, so a surplus in one cannot cover a shortage in the other.
    EXPECT_GE(std::count_if(nick.begin(), nick.end(), [](auto p) { return p.first <= 125; }), 40);
    EXPECT_GE(std::count_if(nick.begin(), nick.end(), [](auto p) { return p.first > 125; }), 40);
    auto createable = [](const GameDataSourceTable& t, std::size_t r) {
        return t.IntOr0(r, "createAbleFlg") == 1;
    };
    auto skillKinds = distinct("SkillChipMaster", "kind", createable);
    // Adding the counts gives back the number of createable rows, while the map's size gives the
    // number of kinds among them. One pass over the table thus serves both checks.
    int createableSkills = 0;
    for (auto [kind, count] : skillKinds) {
        createableSkills += count;
    }
    EXPECT_EQ(skillKinds.size(), 4u);
    EXPECT_GE(createableSkills, 16);
    const GameDataSourceTable& items = s.Get("ItemChipMaster");
    EXPECT_GE(items.RowCount(), 12u);
    int premised = 0;
    for (std::size_t r = 0; r < items.RowCount(); ++r) {
        // Compared as text, where exactly "0" stands for no premise. The column can hold a list of
        // ids, so it is not read as a number.
        premised += items.Cell(r, "baseNeedChipIds") != "0" ? 1 : 0;
    }
    EXPECT_GE(premised, 6);
    // Both conditions matter: a row of kind 1 with weight 0 does not count, so each of the four
    // classes needs at least one member with a real weight.
    auto recruitable = [](const GameDataSourceTable& t, std::size_t r) {
        return t.IntOr0(r, "kind") == 1 && t.IntOr0(r, "weight") > 0;
    };
    auto classes = distinct("MemberMaster", "cls", recruitable);
    EXPECT_EQ(classes.size(), 4u);
    EXPECT_GE(s.Get("MemberMaster").RowCount(), 16u);
    EXPECT_GE(s.Get("PassiveSkillMaster").RowCount(), 10u);
    EXPECT_GE(s.Get("ShopCoinMaster").RowCount(), 8u);
    auto randomQuests = distinct("QuestMaster", "kind", all);
    // Indexing the map adds a missing kind with a count of 0, so the absence of kind 1 shows up as
    // a plain failed expectation.
    EXPECT_GT(randomQuests[1], 0);
}

// Compares the built file with the schemas in the code and with the source tables, which shows up
// a database that was built from older definitions or data. It is opened read-only, because the
// built asset must stay as it is.
TEST(GameDataContent, BuiltDatabaseHasTheDescribedSchemaAndVersion) {
    SqliteDatabase db(BuiltAssetsFolder() / "gamedata.db", DbAccess::ReadOnly);
    for (const TableSchemaBase* schema : GameDataSchemas()) {
        DataTable info =
            db.ExecuteQuery("SELECT name, type, pk FROM pragma_table_info(?);", {schema->TableName()});
        // Has to be an ASSERT, because the loop uses the same index for the schema's columns and
        // would run past their end if the database had more.
        ASSERT_EQ(info.RowCount(), schema->ColumnInfos().size()) << schema->TableName();
        for (std::size_t i = 0; i < info.RowCount(); ++i) {
            const auto& column = schema->ColumnInfos()[i];
            EXPECT_EQ(DbColumn::GetStringValue(info[i], "name"), column.name);
            EXPECT_EQ(DbColumn::GetStringValue(info[i], "type"),
                      TableSchemaBase::DeclaredType(column.storage))
                << column.name;
            // SQLite reports pk as the column's position within the primary key, starting at 1,
            // and 0 for other columns. A key of one column therefore shows exactly one 1.
            EXPECT_EQ(DbColumn::GetIntValue(info[i], "pk"), column.name == schema->PrimaryKeyName() ? 1 : 0)
                << column.name;
        }
        // A table name cannot be bound as a parameter here, so it is put into the statement as a
        // quoted identifier.
        DataTable count = db.ExecuteQuery("SELECT COUNT(*) AS n FROM \"" + schema->TableName() + "\";");
        EXPECT_EQ(DbColumn::GetIntValue(count[0], "n"),
                  static_cast<int>(Shipped().Get(schema->TableName()).RowCount()));
    }
    // The file holds the version number and one newline, nothing else. A missing file reads as
    // empty text and fails too.
    EXPECT_EQ(ReadIfAny(BuiltAssetsFolder() / "gamedata_ver.txt"),
              std::to_string(Shipped().Version()) + "\n");
}

TEST(GameDataContent, BuiltLanguageTableResolvesEveryMasterText) {
    // The built table has to hold both groups of keys: the defines of the master texts and the
    // keys of the base file. A master text with an empty text column is checked like the others,
    // and its key may come from the base file.
    std::set<std::string> keys =
        GameDataChecker::KeysOfLanguageTable(ReadIfAny(BuiltAssetsFolder() / "Texts" / "japanese.txt"));
    const GameDataSourceTable& texts = Shipped().Get("TextMaster");
    for (std::size_t r = 0; r < texts.RowCount(); ++r) {
        EXPECT_TRUE(keys.contains(texts.Cell(r, "define"))) << texts.Cell(r, "define");
    }
    for (const std::string& key : BaseKeys()) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
}

TEST(GameDataContent, EveryReachableSpriteExists) {
    std::set<std::string> paths = GameDataSprites::ReachablePaths(Shipped());
    // The loop below would pass on an empty set, so this makes sure that the search really found
    // sprites.
    EXPECT_GT(paths.size(), 400u);
    for (const std::string& path : paths) {
        EXPECT_TRUE(std::filesystem::exists(BuiltAssetsFolder() / (path + ".png"))) << path;
    }
    // The quotes are part of the search, so a longer sprite name that merely contains this one
    // does not match. A missing sheet file reads as empty text and fails as well.
    std::string sheet =
        ReadIfAny(BuiltAssetsFolder() / (std::string(GameDataSprites::CHARACTER_SHEET) + ".sheet.json"));
    EXPECT_NE(sheet.find(std::string("\"") + GameDataSprites::CHARACTER_SPRITE + "\""), std::string::npos);
}

TEST(GameDataContent, TablesReadTheShippedDatabase) {
    // The tables work on a copy, since the database is opened here without the read-only flag and
    // the built asset must not change.
    TempDir dir;
    std::filesystem::copy_file(BuiltAssetsFolder() / "gamedata.db", dir / "gamedata.db");
    MyDatabase& database = MyDatabase::Instance();
    database.OpenTables(std::make_unique<SqliteDatabase>(dir / "gamedata.db"));
    EXPECT_EQ(database.GetMargeList().size(), 36u);

    std::optional<TextMasterData> hp = database.GetTextMasterTable()->SelectFromPrimaryKey(5001);
    ASSERT_TRUE(hp.has_value());
    EXPECT_EQ(hp->define, "M_STATUS_NAME_1");

    std::optional<MonsterMasterData> boss = database.GetMonsterMasterTable()->SelectFromPrimaryKey(7011);
    ASSERT_TRUE(boss.has_value());
    // Exact comparison is fine, as a float can represent 220 without rounding.
    EXPECT_EQ(boss->atkSpeed, 220.0f);
    EXPECT_GT(boss->autoHealHpInterval, 0.0f);
    // The tutorial's stage filter must yield a candidate.
    EXPECT_FALSE(
        database.GetMonsterMasterTable()->SelectFromKindAndType({2, 3, 8}, {1}, {}, {}, 1, 1).empty());
    // The database object is shared by the whole process, so it has to let go of the file before
    // the temporary folder is removed and before another test opens its own tables.
    database.CloseTables();
    EXPECT_EQ(database.GetTextMasterTable(), nullptr);
}
