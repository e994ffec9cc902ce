#include "data/tables/master/ItemChipMasterTable.h"

ItemChipMasterTable::ItemChipMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, ItemChipMasterData::Schema()) {}

void ItemChipMasterTable::Update(const ItemChipMasterData&) {}

void ItemChipMasterTable::MargeData(int, int, SqliteDatabase&) {}

std::vector<ItemChipMasterData> ItemChipMasterTable::SelectFromItemKind(int kind) {
    return ReadAll(mDb.ExecuteQuery("SELECT * FROM ItemChipMaster WHERE kind = ? ORDER BY id;", {kind}));
}
