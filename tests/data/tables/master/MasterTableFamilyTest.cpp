/*
 * Puts the master tables that MyDatabase hands out through one common check over copies of the
 * shipped database, and fixes the text that a record prints for debugging. The check reads a
 * table's rows, tries to change them with Update and MargeData, and reads them again to show that
 * nothing moved. Tables are listed by hand, so a new one is checked only once it has its own line.
 */
#include "data/MyDatabase.h"
#include "data/tables/master/AddStateMasterData.h"
#include "data/tables/master/DropItemInfoMasterData.h"
#include "data/tables/master/DungeonMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/EquipItemCompositionMasterData.h"
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/master/EquipItemSubSpecMasterData.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/master/ItemChipMasterTable.h"
#include "data/tables/master/MaterialMasterTable.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "data/tables/master/NicknameMasterTable.h"
#include "data/tables/master/NpcMasterData.h"
#include "data/tables/master/OptionMasterTable.h"
#include "data/tables/master/PassiveSkillMasterData.h"
#include "data/tables/master/QuestFixedMasterData.h"
#include "data/tables/master/QuestMasterTable.h"
#include "data/tables/master/ShopCoinMasterData.h"
#include "data/tables/master/SkillChipCustomizeMasterTable.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/Debug.h"
#include "tests/data/TempDir.h"
#include "tests/data/tables/master/GameDataFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Key 0 reads nothing without touching the file; Update and MargeData leave the rows as shipped.
template <class Table>
void CheckMasterFamily(Table* table, SqliteDatabase& oldDb, SqliteDatabase& missing) {
    // A failed ASSERT leaves only this function, so the caller still goes on to the other tables.
    ASSERT_NE(table, nullptr);
    // Kept as the state to compare with after the attempted changes. The record type is deduced
    // from SelectAll, so the template needs no second parameter.
    std::vector<typename decltype(table->SelectAll())::value_type> rows = table->SelectAll();
    // The lines below use the first row, which an empty table would not have.
    ASSERT_FALSE(rows.empty()) << table->TableName();
    // No game data was copied to this database's path, so a lookup that went to the table would
    // have nothing to read.
    Table overMissingFile(missing);
    EXPECT_FALSE(overMissingFile.SelectFromPrimaryKey(0).has_value()) << table->TableName();
    // The first row's key with every other column at its default.
    DataRow keyOnly;
    // The key column differs between tables, id in many and statusKindId in OptionMaster, so its
    // name and value come from the table and its schema. The cast gives the integer type that a
    // DataRow value holds.
    keyOnly.Set(table->PrimaryKeyName(), static_cast<int64_t>(table->GetSchema().Key(rows.front())));
    auto changed = table->GetSchema().Read(keyOnly);
    // Aimed at a key that exists; had the update been carried out, the first row would have lost
    // its shipped values.
    table->Update(changed);
    table->MargeData(1, 2, oldDb);
    EXPECT_EQ(table->SelectAll().size(), rows.size()) << table->TableName();
    // The first row is compared because it is the one Update was aimed at; for the rest the row
    // count has to do.
    EXPECT_EQ(table->GetSchema().DebugLine(table->SelectAll().front()),
              table->GetSchema().DebugLine(rows.front()))
        << table->TableName();
}

} // namespace

TEST(MasterTableFamily, ReadOnlyOverTheShippedDatabase) {
    TempDir dir;
    // The test works on copies, so the built assets stay as they are whatever the tables do. The
    // folder is declared first and is therefore removed after the local connections have closed.
    std::filesystem::copy_file(BuiltAssetsFolder() / "gamedata.db", dir / "gamedata.db");
    std::filesystem::copy_file(BuiltAssetsFolder() / "gamedata.db", dir / "backup.db");
    SqliteDatabase oldDb(dir / "backup.db");
    // Nothing is copied to this path, unlike the two above.
    SqliteDatabase missing(dir / "missing.db");
    MyDatabase& database = MyDatabase::Instance();
    // The singleton takes over the connection, and the table getters below are used only between
    // this call and CloseTables.
    database.OpenTables(std::make_unique<SqliteDatabase>(dir / "gamedata.db"));
    CheckMasterFamily(database.GetAddStateMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetDropItemInfoMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetDungeonMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetDungeonSubMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetEquipItemCompositionMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetEquipItemFixedMaterialMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetEquipItemMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetEquipItemSubSpecMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetExpandableItemMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetItemChipMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetMaterialMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetMemberMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetMonsterMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetNicknameMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetNpcMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetOptionMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetPassiveSkillMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetQuestFixedMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetQuestMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetShopCoinMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetSkillChipCustomizeMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetSkillChipMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetStatusKindMasterTable(), oldDb, missing);
    CheckMasterFamily(database.GetTextMasterTable(), oldDb, missing);
    // The singleton lives on after the test, so its tables must be closed before the folder
    // holding their file is removed.
    database.CloseTables();
}

TEST(MasterTableFamily, DebugLineNamesTheRecordAndEveryColumn) {
    OptionMasterData data;
    data.statusKindId = 3;
    data.minValue = 1;
    data.maxValue = 9;
    data.dispCorrect = 1;
    data.realCorrect = 2;
    data.weight = 50;
    std::vector<std::string> lines;
    // The callback writes to a local list by reference, so it has to be unsubscribed before that
    // list goes out of scope.
    int token = engine::Debug::Subscribe([&](const engine::LogEntry& entry) { lines.push_back(entry.text); });
    data.DebugPrint();
    engine::Debug::Unsubscribe(token);
    // Stops here when nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    // Only the last entry is compared, so other log output before it does no harm. The expected
    // text is the record's name followed by name=value pairs, key first, separated by commas.
    EXPECT_EQ(
        lines.back(),
        "OptionMasterData statusKindId=3, minValue=1, maxValue=9, dispCorrect=1, realCorrect=2, weight=50");
}
