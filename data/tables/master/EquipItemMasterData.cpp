#include "data/tables/master/EquipItemMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<EquipItemMasterData>& EquipItemMasterData::Schema() {
    static const TableSchema<EquipItemMasterData> schema(
        "EquipItemMaster", "id",
        {
            {"id", &EquipItemMasterData::id},
            {"nameId", &EquipItemMasterData::nameId},
            {"descriptionId", &EquipItemMasterData::descriptionId},
            {"animId", &EquipItemMasterData::animId},
            {"kind", &EquipItemMasterData::kind},
            {"cls", &EquipItemMasterData::cls},
            {"specKind", &EquipItemMasterData::specKind},
            {"specValue", &EquipItemMasterData::specValue},
            {"fixedOptionId", &EquipItemMasterData::fixedOptionId},
            {"fixedOptionValue", &EquipItemMasterData::fixedOptionValue},
            {"basePrices", &EquipItemMasterData::basePrices},
            {"dropFlg", &EquipItemMasterData::dropFlg},
        });
    return schema;
}

void EquipItemMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
