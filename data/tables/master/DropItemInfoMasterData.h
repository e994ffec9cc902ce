#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class DropItemInfoMasterData {
public:
    int id = 0;
    int equipItemDropRate = 0;
    std::string equipItemDropClasses;
    std::string elementMaterialDropRates;
    int powerUpItemDropRate = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<DropItemInfoMasterData>& Schema();
};
