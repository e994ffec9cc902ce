#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/DungeonClearTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class DungeonClearTransactionTable : public AbstractDbTable<DungeonClearTransactionData> {
public:
    static constexpr const char* COL_DUNGEONID = "dungeonId";
    static constexpr const char* COL_TOTALNUM = "totalNum";
    static constexpr const char* COL_STARTFLOORNUM = "startFloorNum";
    static constexpr const char* COL_RELEASEFLG = "releaseFlg";
    static constexpr const char* COL_CLEARFLG = "clearFlg";

    explicit DungeonClearTransactionTable(SqliteDatabase& db);

    void Update(const DungeonClearTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
