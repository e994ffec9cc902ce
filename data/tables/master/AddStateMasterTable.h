#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/AddStateMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class AddStateMasterTable : public AbstractDbTable<AddStateMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ICONID = "iconId";
    static constexpr const char* COL_KIND = "kind";

    explicit AddStateMasterTable(SqliteDatabase& db);

    void Update(const AddStateMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
