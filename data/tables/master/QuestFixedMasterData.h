#pragma once

#include "data/sqlite/TableSchema.h"
#include "data/tables/master/MasterTable.h"

#include <string>

class QuestFixedMasterData {
public:
    static constexpr const char* COL_QUESTID = "questId";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_FLOOR = "floor";
    static constexpr const char* COL_BOSSID = "bossId";
    static constexpr const char* COL_EXPIRATION = "expiration";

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

// Read-only; no queries of its own.
class QuestFixedMasterTable final : public MasterTable<QuestFixedMasterData> {
public:
    using MasterTable::MasterTable;
};
