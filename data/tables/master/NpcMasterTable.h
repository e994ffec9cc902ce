#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/NpcMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class NpcMasterTable : public AbstractDbTable<NpcMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_QUESTID = "questId";

    explicit NpcMasterTable(SqliteDatabase& db);

    void Update(const NpcMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
