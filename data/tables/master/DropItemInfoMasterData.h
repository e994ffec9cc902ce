#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class DropItemInfoMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_EQUIPITEMDROPRATE = "equipItemDropRate";
    static constexpr const char* COL_EQUIPITEMDROPCLASSES = "equipItemDropClasses";
    static constexpr const char* COL_ELEMENTMATERIALDROPRATES = "elementMaterialDropRates";
    static constexpr const char* COL_POWERUPITEMDROPRATE = "powerUpItemDropRate";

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

// Read-only; no queries of its own.
class DropItemInfoMasterTable final : public MasterTable<DropItemInfoMasterData> {
public:
    using MasterTable::MasterTable;
};
