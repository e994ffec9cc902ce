#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class DungeonSubMasterData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_BACKVIEWID = "backviewId";
    static constexpr const char* COL_KINDIDS = "kindIds";
    static constexpr const char* COL_TYPEIDS = "typeIds";
    static constexpr const char* COL_MINCLASS = "minClass";
    static constexpr const char* COL_MAXCLASS = "maxClass";

    int id = 0;
    int backviewId = 0;
    std::string kindIds;
    std::string typeIds;
    int minClass = 0;
    int maxClass = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    DungeonSubMasterData Copy() const { return *this; }

    static const TableSchema<DungeonSubMasterData>& Schema();
};

// Read-only; no queries of its own.
class DungeonSubMasterTable final : public MasterTable<DungeonSubMasterData> {
public:
    using MasterTable::MasterTable;
};
