/*
 * Maps the NpcMaster columns to NpcMasterData fields and registers the table class that serves
 * those rows.
 */
#include "data/tables/master/NpcMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

// No code here reads TABLE; constructing it at program start is its use, and static keeps the name
// private to this file.
static const TableRegistration<NpcMasterTable> TABLE;

const TableSchema<NpcMasterData>& NpcMasterData::Schema() {
    // Constructed once, on the first Schema() call.
    static const TableSchema<NpcMasterData> schema("NpcMaster", COL_ID,
                                                   {
                                                       {COL_ID, &NpcMasterData::id},
                                                       {COL_NAMEID, &NpcMasterData::nameId},
                                                       {COL_DESCRIPTIONID, &NpcMasterData::descriptionId},
                                                       {COL_QUESTID, &NpcMasterData::questId},
                                                   });
    return schema;
}

void NpcMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void NpcMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
