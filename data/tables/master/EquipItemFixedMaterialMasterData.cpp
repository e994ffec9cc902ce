/*
 * Ties the two columns of EquipItemFixedMaterialMaster to their fields in one schema, used for
 * loading a row and for logging it.
 */
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<EquipItemFixedMaterialMasterTable> TABLE;

const TableSchema<EquipItemFixedMaterialMasterData>& EquipItemFixedMaterialMasterData::Schema() {
    // The row has no id column, so itemId is the column named after the table name here.
    static const TableSchema<EquipItemFixedMaterialMasterData> schema(
        "EquipItemFixedMaterialMaster", COL_ITEMID,
        {
            {COL_ITEMID, &EquipItemFixedMaterialMasterData::itemId},
            {COL_MATERIALID, &EquipItemFixedMaterialMasterData::materialId},
        });
    return schema;
}

void EquipItemFixedMaterialMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemFixedMaterialMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
