#include "data/tables/master/QuestFixedMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<QuestFixedMasterData>& QuestFixedMasterData::Schema() {
    static const TableSchema<QuestFixedMasterData> schema(
        "QuestFixedMaster", "questId",
        {
            {"questId", &QuestFixedMasterData::questId},
            {"level", &QuestFixedMasterData::level},
            {"floor", &QuestFixedMasterData::floor},
            {"bossId", &QuestFixedMasterData::bossId},
            {"expiration", &QuestFixedMasterData::expiration},
        });
    return schema;
}

void QuestFixedMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void QuestFixedMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
