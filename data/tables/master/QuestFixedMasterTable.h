#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/QuestFixedMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class QuestFixedMasterTable : public AbstractDbTable<QuestFixedMasterData> {
public:
    static constexpr const char* COL_QUESTID = "questId";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_FLOOR = "floor";
    static constexpr const char* COL_BOSSID = "bossId";
    static constexpr const char* COL_EXPIRATION = "expiration";

    explicit QuestFixedMasterTable(SqliteDatabase& db);

    void Update(const QuestFixedMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
