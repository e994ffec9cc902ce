/*
 * Links DungeonMaster columns to the row's fields and registers the table. PutData and DebugPrint
 * both go through the resulting schema.
 */
#include "data/tables/master/DungeonMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<DungeonMasterTable> TABLE;

const TableSchema<DungeonMasterData>& DungeonMasterData::Schema() {
    // Built once, on the first call. A field left out of this list would be neither filled by
    // PutData nor shown by DebugPrint, so new fields need an entry here as well as in the class.
    static const TableSchema<DungeonMasterData> schema(
        "DungeonMaster", COL_ID,
        {
            {COL_ID, &DungeonMasterData::id},
            {COL_NAMEID, &DungeonMasterData::nameId},
            {COL_DESCRIPTIONID, &DungeonMasterData::descriptionId},
            {COL_DUNGEONSUBID, &DungeonMasterData::dungeonSubId},
            {COL_LEVEL, &DungeonMasterData::level},
            {COL_FLOOR, &DungeonMasterData::floor},
            {COL_BOSSID, &DungeonMasterData::bossId},
            {COL_REWARDKIND, &DungeonMasterData::rewardKind},
            {COL_REWARDID, &DungeonMasterData::rewardId},
            {COL_REWARDITEMNUM, &DungeonMasterData::rewardItemNum},
            {COL_DROPITEMINFOID, &DungeonMasterData::dropItemInfoId},
            {COL_EXCEPTIONMONSTERIDS, &DungeonMasterData::exceptionMonsterIds},
        });
    return schema;
}

void DungeonMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void DungeonMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
