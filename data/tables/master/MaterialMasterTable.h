#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/MaterialMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class MaterialMasterTable : public AbstractDbTable<MaterialMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_OPTIONIDSA = "optionIdsA";
    static constexpr const char* COL_OPTIONVALUESA = "optionValuesA";
    static constexpr const char* COL_OPTIONIDSB = "optionIdsB";
    static constexpr const char* COL_OPTIONVALUESB = "optionValuesB";
    static constexpr const char* COL_OPTIONIDSC = "optionIdsC";
    static constexpr const char* COL_OPTIONVALUESC = "optionValuesC";
    static constexpr const char* COL_OPTIONIDSD = "optionIdsD";
    static constexpr const char* COL_OPTIONVALUESD = "optionValuesD";
    static constexpr const char* COL_OPTIONIDSE = "optionIdsE";
    static constexpr const char* COL_OPTIONVALUESE = "optionValuesE";
    static constexpr const char* COL_OPTIONIDSF = "optionIdsF";
    static constexpr const char* COL_OPTIONVALUESF = "optionValuesF";
    static constexpr const char* COL_WEIGHT = "weight";

    explicit MaterialMasterTable(SqliteDatabase& db);

    void Update(const MaterialMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
    int SumWeight();
};
