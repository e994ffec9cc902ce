#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class OptionMasterData {
public:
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
