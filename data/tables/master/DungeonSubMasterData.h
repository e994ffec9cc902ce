#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class DungeonSubMasterData {
public:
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
