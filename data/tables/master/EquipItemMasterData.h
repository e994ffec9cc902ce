#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class EquipItemMasterData {
public:
    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int animId = 0;
    int kind = 0;
    int cls = 0;
    int specKind = 0;
    int specValue = 0;
    int fixedOptionId = 0;
    int fixedOptionValue = 0;
    std::string basePrices;
    bool dropFlg = false;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    EquipItemMasterData Copy() const { return *this; }

    static const TableSchema<EquipItemMasterData>& Schema();
};
