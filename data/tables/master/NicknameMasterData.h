#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class NicknameMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_OPTIONIDS = "optionIds";
    static constexpr const char* COL_OPTIONVALUES = "optionValues";
    static constexpr const char* COL_WEIGHT = "weight";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    std::string optionIds;
    std::string optionValues;
    int weight = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<NicknameMasterData>& Schema();
};
