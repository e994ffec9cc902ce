/*
 * Binds the QuestFixedMaster columns to QuestFixedMasterData and registers the table class that
 * reads them.
 */
#include "data/tables/master/QuestFixedMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<QuestFixedMasterTable> TABLE;

const TableSchema<QuestFixedMasterData>& QuestFixedMasterData::Schema() {
    // questId takes the key place that id has in other tables, and is also in the list so that the
    // field gets filled.
    static const TableSchema<QuestFixedMasterData> schema(
        "QuestFixedMaster", COL_QUESTID,
        {
            {COL_QUESTID, &QuestFixedMasterData::questId},
            {COL_LEVEL, &QuestFixedMasterData::level},
            {COL_FLOOR, &QuestFixedMasterData::floor},
            {COL_BOSSID, &QuestFixedMasterData::bossId},
            {COL_EXPIRATION, &QuestFixedMasterData::expiration},
        });
    return schema;
}

void QuestFixedMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void QuestFixedMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
