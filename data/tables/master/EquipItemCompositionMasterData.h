#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class EquipItemCompositionMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_NEEDITEMIDS = "needItemIds";

    int id = 0;
    int itemId = 0;
    std::string needItemIds;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<EquipItemCompositionMasterData>& Schema();
};

// Read-only; no queries of its own.
class EquipItemCompositionMasterTable final : public MasterTable<EquipItemCompositionMasterData> {
public:
    using MasterTable::MasterTable;
};
