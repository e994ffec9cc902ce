#include "data/tables/master/EquipItemMasterTable.h"

EquipItemMasterTable::EquipItemMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, EquipItemMasterData::Schema()) {}

void EquipItemMasterTable::Update(const EquipItemMasterData&) {}

void EquipItemMasterTable::MargeData(int, int, SqliteDatabase&) {}

std::vector<EquipItemMasterData> EquipItemMasterTable::SelectFromItemClass(int cls, bool onlyDropable) {
    std::string query = "SELECT * FROM EquipItemMaster WHERE cls = ?";
    std::vector<DbParam> values{cls};
    if (onlyDropable) {
        query += " AND dropFlg = ?";
        values.emplace_back(DbDefine::DB_VALUE_TRUE);
    }
    query += " ORDER BY id;";
    return ReadAll(mDb.ExecuteQuery(query, values));
}
