#pragma once

#include "data/tables/master/DungeonMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class DungeonClearTransactionData {
public:
    int dungeonId = 0;
    int totalNum = 0;
    int startFloorNum = 0;
    bool releaseFlg = false;
    bool clearFlg = false;

    std::optional<DungeonMasterData> masterData;
    std::optional<DungeonSubMasterData> subSpecData;

    // The columns with independent copies of the joined master records.
    DungeonClearTransactionData Copy() const;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<DungeonClearTransactionData>& Schema();
};
