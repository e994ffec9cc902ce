#include "data/tables/master/DungeonMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<DungeonMasterData>& DungeonMasterData::Schema() {
    static const TableSchema<DungeonMasterData> schema(
        "DungeonMaster", "id",
        {
            {"id", &DungeonMasterData::id},
            {"nameId", &DungeonMasterData::nameId},
            {"descriptionId", &DungeonMasterData::descriptionId},
            {"dungeonSubId", &DungeonMasterData::dungeonSubId},
            {"level", &DungeonMasterData::level},
            {"floor", &DungeonMasterData::floor},
            {"bossId", &DungeonMasterData::bossId},
            {"rewardKind", &DungeonMasterData::rewardKind},
            {"rewardId", &DungeonMasterData::rewardId},
            {"rewardItemNum", &DungeonMasterData::rewardItemNum},
            {"dropItemInfoId", &DungeonMasterData::dropItemInfoId},
            {"exceptionMonsterIds", &DungeonMasterData::exceptionMonsterIds},
        });
    return schema;
}

void DungeonMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void DungeonMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
