#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class EquipItemSubSpecMasterData {
public:
    int itemId = 0;
    int specKind = 0;
    int specValue = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    EquipItemSubSpecMasterData Copy() const { return *this; }

    static const TableSchema<EquipItemSubSpecMasterData>& Schema();
};
