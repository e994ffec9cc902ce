/*
 * Maps DungeonSubMaster columns to fields and registers the table, giving reads and debug output
 * one shared definition.
 */
#include "data/tables/master/DungeonSubMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<DungeonSubMasterTable> TABLE;

const TableSchema<DungeonSubMasterData>& DungeonSubMasterData::Schema() {
    // Binds minClass and maxClass as ints but kindIds and typeIds as text, so reading a row does
    // not split those lists.
    static const TableSchema<DungeonSubMasterData> schema(
        "DungeonSubMaster", COL_ID,
        {
            {COL_ID, &DungeonSubMasterData::id},
            {COL_BACKVIEWID, &DungeonSubMasterData::backviewId},
            {COL_KINDIDS, &DungeonSubMasterData::kindIds},
            {COL_TYPEIDS, &DungeonSubMasterData::typeIds},
            {COL_MINCLASS, &DungeonSubMasterData::minClass},
            {COL_MAXCLASS, &DungeonSubMasterData::maxClass},
        });
    return schema;
}

void DungeonSubMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void DungeonSubMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
