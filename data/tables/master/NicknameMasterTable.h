#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/NicknameMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class NicknameMasterTable : public AbstractDbTable<NicknameMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_OPTIONIDS = "optionIds";
    static constexpr const char* COL_OPTIONVALUES = "optionValues";
    static constexpr const char* COL_WEIGHT = "weight";

    explicit NicknameMasterTable(SqliteDatabase& db);

    void Update(const NicknameMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
    // Ids up to and including LAST_FIRST_PART_ID are first parts (kind 1); every other kind means the rest.
    static constexpr int LAST_FIRST_PART_ID = 125;
    std::vector<NicknameMasterData> SelectFromKind(int kind);
    int SumWeight(int kind);
};
