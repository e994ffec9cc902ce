/*
 * Describes the stored columns of a stage's clear record and uses that description for reading and
 * logging. The joined master records are not in the schema, so PutData leaves them untouched.
 */
#include "data/tables/player/DungeonClearTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<DungeonClearTransactionData>& DungeonClearTransactionData::Schema() {
    static const TableSchema<DungeonClearTransactionData> schema(
        "DungeonClearTransaction", COL_DUNGEONID,
        {
            {COL_DUNGEONID, &DungeonClearTransactionData::dungeonId},
            {COL_TOTALNUM, &DungeonClearTransactionData::totalNum},
            {COL_STARTFLOORNUM, &DungeonClearTransactionData::startFloorNum},
            {COL_RELEASEFLG, &DungeonClearTransactionData::releaseFlg},
            {COL_CLEARFLG, &DungeonClearTransactionData::clearFlg},
        });
    return schema;
}

void DungeonClearTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void DungeonClearTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

// Copies both optionals by value too; empty ones stay empty, and no master record is required.
DungeonClearTransactionData DungeonClearTransactionData::Copy() const { return *this; }
