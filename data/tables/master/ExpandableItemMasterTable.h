#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/ExpandableItemMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class ExpandableItemMasterTable : public AbstractDbTable<ExpandableItemMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_USEABLE = "useable";

    explicit ExpandableItemMasterTable(SqliteDatabase& db);

    void Update(const ExpandableItemMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
