/*
 * Declares schema-driven access to DungeonMaster rows, while the overridden write and merge
 * operations leave the database untouched.
 */
#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/DungeonMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class DungeonMasterTable : public AbstractDbTable<DungeonMasterData> {
public:
    // Separate from the equal constants in DungeonMasterData, which are the ones the schema reads;
    // keep the two sets in step.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_DUNGEONSUBID = "dungeonSubId";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_FLOOR = "floor";
    static constexpr const char* COL_BOSSID = "bossId";
    static constexpr const char* COL_REWARDKIND = "rewardKind";
    static constexpr const char* COL_REWARDID = "rewardId";
    static constexpr const char* COL_REWARDITEMNUM = "rewardItemNum";
    static constexpr const char* COL_DROPITEMINFOID = "dropItemInfoId";
    static constexpr const char* COL_EXCEPTIONMONSTERIDS = "exceptionMonsterIds";

    explicit DungeonMasterTable(SqliteDatabase& db);

    // Ignores its argument, so a changed DungeonMasterData object affects only memory and is not
    // stored by this call.
    void Update(const DungeonMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
