/*
 * Maps rows of the EquipItemCompositionMaster table to object fields through one shared schema,
 * which both row reading and debug output go through.
 */
#include "data/tables/master/EquipItemCompositionMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<EquipItemCompositionMasterTable> TABLE;

// The schema is built on the first call and then shared, so it can be requested even while other
// static objects are being constructed.
const TableSchema<EquipItemCompositionMasterData>& EquipItemCompositionMasterData::Schema() {
    static const TableSchema<EquipItemCompositionMasterData> schema(
        "EquipItemCompositionMaster", COL_ID,
        {
            {COL_ID, &EquipItemCompositionMasterData::id},
            {COL_ITEMID, &EquipItemCompositionMasterData::itemId},
            {COL_NEEDITEMIDS, &EquipItemCompositionMasterData::needItemIds},
        });
    return schema;
}

void EquipItemCompositionMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemCompositionMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
