#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/OptionMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class OptionMasterTable : public AbstractDbTable<OptionMasterData> {
public:
    static constexpr const char* COL_STATUSKINDID = "statusKindId";
    static constexpr const char* COL_MINVALUE = "minValue";
    static constexpr const char* COL_MAXVALUE = "maxValue";
    static constexpr const char* COL_DISPCORRECT = "dispCorrect";
    static constexpr const char* COL_REALCORRECT = "realCorrect";
    static constexpr const char* COL_WEIGHT = "weight";

    explicit OptionMasterTable(SqliteDatabase& db);

    void Update(const OptionMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
    int SumWeight();
};
