#include "data/tables/player/QuestTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<QuestTransactionData>& QuestTransactionData::Schema() {
    static const TableSchema<QuestTransactionData> schema(
        "QuestTransaction", "questId",
        {
            {"questId", &QuestTransactionData::questId},
            {"level", &QuestTransactionData::level},
            {"floor", &QuestTransactionData::floor},
            {"bossId", &QuestTransactionData::bossId},
            {"dungeonSubId", &QuestTransactionData::dungeonSubId},
            {"occerDate", &QuestTransactionData::occerDate},
            {"finishDate", &QuestTransactionData::finishDate},
            {"rewardKind", &QuestTransactionData::rewardKind},
            {"rewardId", &QuestTransactionData::rewardId},
            {"rewardItemNum", &QuestTransactionData::rewardItemNum},
        });
    return schema;
}

void QuestTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void QuestTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

QuestTransactionData QuestTransactionData::Copy() const { return *this; }
