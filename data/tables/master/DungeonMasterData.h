#pragma once

#include "data/sqlite/TableSchema.h"

#include <string>

class DungeonMasterData {
public:
    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int dungeonSubId = 0;
    int level = 0;
    int floor = 0;
    int bossId = 0;
    int rewardKind = 0;
    int rewardId = 0;
    int rewardItemNum = 0;
    int dropItemInfoId = 0;
    std::string exceptionMonsterIds;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;
    DungeonMasterData Copy() const { return *this; }

    static const TableSchema<DungeonMasterData>& Schema();
};
