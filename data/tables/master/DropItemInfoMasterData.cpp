/*
 * Maps DropItemInfoMaster columns to fields and registers the table, with row reading and debug
 * printing sharing the same schema.
 */
#include "data/tables/master/DropItemInfoMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<DropItemInfoMasterTable> TABLE;

const TableSchema<DropItemInfoMasterData>& DropItemInfoMasterData::Schema() {
    // One list binds both int and std::string members: equipItemDropRate is read as a number,
    // while equipItemDropClasses and elementMaterialDropRates stay unparsed text.
    static const TableSchema<DropItemInfoMasterData> schema(
        "DropItemInfoMaster", COL_ID,
        {
            {COL_ID, &DropItemInfoMasterData::id},
            {COL_EQUIPITEMDROPRATE, &DropItemInfoMasterData::equipItemDropRate},
            {COL_EQUIPITEMDROPCLASSES, &DropItemInfoMasterData::equipItemDropClasses},
            {COL_ELEMENTMATERIALDROPRATES, &DropItemInfoMasterData::elementMaterialDropRates},
            {COL_POWERUPITEMDROPRATE, &DropItemInfoMasterData::powerUpItemDropRate},
        });
    return schema;
}

void DropItemInfoMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void DropItemInfoMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
