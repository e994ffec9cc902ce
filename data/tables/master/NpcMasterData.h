#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class NpcMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_QUESTID = "questId";

    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int questId = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<NpcMasterData>& Schema();
};

// Read-only; no queries of its own.
class NpcMasterTable final : public MasterTable<NpcMasterData> {
public:
    using MasterTable::MasterTable;
};
