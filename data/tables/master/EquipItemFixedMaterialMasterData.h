#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class EquipItemFixedMaterialMasterData {
public:
    int itemId = 0;
    int materialId = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<EquipItemFixedMaterialMasterData>& Schema();
};
