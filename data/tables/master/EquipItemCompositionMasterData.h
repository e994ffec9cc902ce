#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class EquipItemCompositionMasterData {
public:
    int id = 0;
    int itemId = 0;
    std::string needItemIds;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<EquipItemCompositionMasterData>& Schema();
};
