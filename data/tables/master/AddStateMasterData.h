#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class AddStateMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_ICONID = "iconId";
    static constexpr const char* COL_KIND = "kind";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int iconId = 0;
    int kind = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<AddStateMasterData>& Schema();
};

// Read-only; no queries of its own.
class AddStateMasterTable final : public MasterTable<AddStateMasterData> {
public:
    using MasterTable::MasterTable;
};
