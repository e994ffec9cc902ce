/*
 * Registers the equipment table and adds a lookup by class with an optional drop filter.
 */
#include "data/tables/master/EquipItemMasterTable.h"

#include "data/GameTables.h"

static const TableRegistration<EquipItemMasterTable> TABLE;

std::vector<EquipItemMasterData> EquipItemMasterTable::SelectFromItemClass(int cls, bool onlyDropable) {
    std::string query = "SELECT * FROM EquipItemMaster WHERE cls = ?";
    std::vector<DbParam> values{cls};
    // With the flag set, the second value pairs with the second placeholder, so both must be
    // appended together.
    if (onlyDropable) {
        query += " AND dropFlg = ?";
        values.emplace_back(DbDefine::DB_VALUE_TRUE);
    }
    query += " ORDER BY id;";
    return ReadAll(mDb.ExecuteQuery(query, values));
}
