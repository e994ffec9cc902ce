#include "data/tables/master/EquipItemSubSpecMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<EquipItemSubSpecMasterData>& EquipItemSubSpecMasterData::Schema() {
    static const TableSchema<EquipItemSubSpecMasterData> schema(
        "EquipItemSubSpecMaster", "itemId",
        {
            {"itemId", &EquipItemSubSpecMasterData::itemId},
            {"specKind", &EquipItemSubSpecMasterData::specKind},
            {"specValue", &EquipItemSubSpecMasterData::specValue},
        });
    return schema;
}

void EquipItemSubSpecMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemSubSpecMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
