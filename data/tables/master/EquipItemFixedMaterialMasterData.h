#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class EquipItemFixedMaterialMasterData {
public:
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_MATERIALID = "materialId";

    int itemId = 0;
    int materialId = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<EquipItemFixedMaterialMasterData>& Schema();
};

// Read-only; no queries of its own.
class EquipItemFixedMaterialMasterTable final : public MasterTable<EquipItemFixedMaterialMasterData> {
public:
    using MasterTable::MasterTable;
};
