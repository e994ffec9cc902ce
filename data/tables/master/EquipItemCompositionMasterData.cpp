#include "data/tables/master/EquipItemCompositionMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<EquipItemCompositionMasterData>& EquipItemCompositionMasterData::Schema() {
    static const TableSchema<EquipItemCompositionMasterData> schema(
        "EquipItemCompositionMaster", "id",
        {
            {"id", &EquipItemCompositionMasterData::id},
            {"itemId", &EquipItemCompositionMasterData::itemId},
            {"needItemIds", &EquipItemCompositionMasterData::needItemIds},
        });
    return schema;
}

void EquipItemCompositionMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemCompositionMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
