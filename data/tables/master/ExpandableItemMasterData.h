#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class ExpandableItemMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_USEABLE = "useable";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int kind = 0;
    bool useable = false;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<ExpandableItemMasterData>& Schema();
};

// Read-only; no queries of its own.
class ExpandableItemMasterTable final : public MasterTable<ExpandableItemMasterData> {
public:
    using MasterTable::MasterTable;
};
