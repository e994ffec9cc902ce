#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class OptionMasterData {
public:
    static constexpr const char* COL_STATUSKINDID = "statusKindId";
    static constexpr const char* COL_MINVALUE = "minValue";
    static constexpr const char* COL_MAXVALUE = "maxValue";
    static constexpr const char* COL_DISPCORRECT = "dispCorrect";
    static constexpr const char* COL_REALCORRECT = "realCorrect";
    static constexpr const char* COL_WEIGHT = "weight";

    int statusKindId = 0;
    int minValue = 0;
    int maxValue = 0;
    int dispCorrect = 0;
    int realCorrect = 0;
    int weight = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<OptionMasterData>& Schema();
};
