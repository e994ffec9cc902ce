/*
 * Loads and logs EquipItemSubSpecMaster rows through a single schema, so both work from the same
 * set of columns.
 */
#include "data/tables/master/EquipItemSubSpecMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<EquipItemSubSpecMasterTable> TABLE;

// The static local is constructed once, on first use, and callers share it by reference for the
// rest of the run.
const TableSchema<EquipItemSubSpecMasterData>& EquipItemSubSpecMasterData::Schema() {
    static const TableSchema<EquipItemSubSpecMasterData> schema(
        "EquipItemSubSpecMaster", COL_ITEMID,
        {
            {COL_ITEMID, &EquipItemSubSpecMasterData::itemId},
            {COL_SPECKIND, &EquipItemSubSpecMasterData::specKind},
            {COL_SPECVALUE, &EquipItemSubSpecMasterData::specValue},
        });
    return schema;
}

void EquipItemSubSpecMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemSubSpecMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
