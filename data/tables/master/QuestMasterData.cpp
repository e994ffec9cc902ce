#include "data/tables/master/QuestMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<QuestMasterData>& QuestMasterData::Schema() {
    static const TableSchema<QuestMasterData> schema(
        "QuestMaster", "id",
        {
            {"id", &QuestMasterData::id},
            {"nameId", &QuestMasterData::nameId},
            {"descriptionId", &QuestMasterData::descriptionId},
            {"npcId", &QuestMasterData::npcId},
            {"kind", &QuestMasterData::kind},
            {"fame", &QuestMasterData::fame},
            {"dungeonSubIds", &QuestMasterData::dungeonSubIds},
            {"rewardKinds", &QuestMasterData::rewardKinds},
            {"rewardIds", &QuestMasterData::rewardIds},
            {"rewardItemNums", &QuestMasterData::rewardItemNums},
            {"rewardCoinNum", &QuestMasterData::rewardCoinNum},
            {"dropItemInfoId", &QuestMasterData::dropItemInfoId},
            {"exceptionMonsterIds", &QuestMasterData::exceptionMonsterIds},
        });
    return schema;
}

void QuestMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void QuestMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
