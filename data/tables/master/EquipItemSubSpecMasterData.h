#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class EquipItemSubSpecMasterData {
public:
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_SPECKIND = "specKind";
    static constexpr const char* COL_SPECVALUE = "specValue";

    int itemId = 0;
    int specKind = 0;
    int specValue = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    EquipItemSubSpecMasterData Copy() const { return *this; }

    static const TableSchema<EquipItemSubSpecMasterData>& Schema();
};

// Read-only; no queries of its own.
class EquipItemSubSpecMasterTable final : public MasterTable<EquipItemSubSpecMasterData> {
public:
    using MasterTable::MasterTable;
};
