#pragma once

#include "data/tables/master/DungeonMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class DungeonClearTransactionData {
public:
    static constexpr const char* COL_DUNGEONID = "dungeonId";
    static constexpr const char* COL_TOTALNUM = "totalNum";
    static constexpr const char* COL_STARTFLOORNUM = "startFloorNum";
    static constexpr const char* COL_RELEASEFLG = "releaseFlg";
    static constexpr const char* COL_CLEARFLG = "clearFlg";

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
