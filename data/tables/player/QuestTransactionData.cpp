/*
 * Ties the ten QuestTransaction columns to fields for loading and logging. The joined records
 * masterData and subSpecData are absent from the schema, so PutData does not fill them;
 * QuestTransactionTable does that after calling it.
 */
#include "data/tables/player/QuestTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<QuestTransactionData>& QuestTransactionData::Schema() {
    static const TableSchema<QuestTransactionData> schema(
        "QuestTransaction", COL_QUESTID,
        {
            {COL_QUESTID, &QuestTransactionData::questId},
            {COL_LEVEL, &QuestTransactionData::level},
            {COL_FLOOR, &QuestTransactionData::floor},
            {COL_BOSSID, &QuestTransactionData::bossId},
            {COL_DUNGEONSUBID, &QuestTransactionData::dungeonSubId},
            {COL_OCCERDATE, &QuestTransactionData::occerDate},
            {COL_FINISHDATE, &QuestTransactionData::finishDate},
            {COL_REWARDKIND, &QuestTransactionData::rewardKind},
            {COL_REWARDID, &QuestTransactionData::rewardId},
            {COL_REWARDITEMNUM, &QuestTransactionData::rewardItemNum},
        });
    return schema;
}

void QuestTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void QuestTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }

// Both optionals hold their records by value, so the default copy duplicates them; a quest without
// them can be copied as well.
QuestTransactionData QuestTransactionData::Copy() const { return *this; }
