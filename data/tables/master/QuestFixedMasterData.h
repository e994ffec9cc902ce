#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class QuestFixedMasterData {
public:
    int questId = 0;
    int level = 0;
    int floor = 0;
    int bossId = 0;
    int expiration = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<QuestFixedMasterData>& Schema();
};
