#include "data/tables/master/EquipItemFixedMaterialMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<EquipItemFixedMaterialMasterData>& EquipItemFixedMaterialMasterData::Schema() {
    static const TableSchema<EquipItemFixedMaterialMasterData> schema(
        "EquipItemFixedMaterialMaster", "itemId",
        {
            {"itemId", &EquipItemFixedMaterialMasterData::itemId},
            {"materialId", &EquipItemFixedMaterialMasterData::materialId},
        });
    return schema;
}

void EquipItemFixedMaterialMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemFixedMaterialMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
