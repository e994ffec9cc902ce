#include "data/tables/player/DungeonClearTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<DungeonClearTransactionData>& DungeonClearTransactionData::Schema() {
    static const TableSchema<DungeonClearTransactionData> schema(
        "DungeonClearTransaction", "dungeonId",
        {
            {"dungeonId", &DungeonClearTransactionData::dungeonId},
            {"totalNum", &DungeonClearTransactionData::totalNum},
            {"startFloorNum", &DungeonClearTransactionData::startFloorNum},
            {"releaseFlg", &DungeonClearTransactionData::releaseFlg},
            {"clearFlg", &DungeonClearTransactionData::clearFlg},
        });
    return schema;
}

void DungeonClearTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void DungeonClearTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

DungeonClearTransactionData DungeonClearTransactionData::Copy() const { return *this; }
