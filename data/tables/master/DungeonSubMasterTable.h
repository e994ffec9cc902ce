/*
 * Declares schema-based access to DungeonSubMaster rows, with no-op overrides for writing and
 * merging.
 */
#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/DungeonSubMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class DungeonSubMasterTable : public AbstractDbTable<DungeonSubMasterData> {
public:
    // Must match the same-named constants in DungeonSubMasterData, since the schema takes its
    // column names from there.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_BACKVIEWID = "backviewId";
    static constexpr const char* COL_KINDIDS = "kindIds";
    static constexpr const char* COL_TYPEIDS = "typeIds";
    static constexpr const char* COL_MINCLASS = "minClass";
    static constexpr const char* COL_MAXCLASS = "maxClass";

    explicit DungeonSubMasterTable(SqliteDatabase& db);

    void Update(const DungeonSubMasterData& data) override;
    // Leaves oldDb unread, so no old rows are carried over.
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
