/*
 * Maps the quest id and its clear flag to their columns; loading and logging share this one
 * schema, so a field added to the class needs an entry here to take part in either.
 */
#include "data/tables/player/QuestClearTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<QuestClearTransactionData>& QuestClearTransactionData::Schema() {
    static const TableSchema<QuestClearTransactionData> schema(
        "QuestClearTransaction", COL_QUESTID,
        {
            {COL_QUESTID, &QuestClearTransactionData::questId},
            {COL_CLEARFLG, &QuestClearTransactionData::clearFlg},
        });
    return schema;
}

void QuestClearTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void QuestClearTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
