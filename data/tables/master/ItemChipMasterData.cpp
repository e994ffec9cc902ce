#include "data/tables/master/ItemChipMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<ItemChipMasterData>& ItemChipMasterData::Schema() {
    static const TableSchema<ItemChipMasterData> schema(
        "ItemChipMaster", "id",
        {
            {"id", &ItemChipMasterData::id},
            {"nameId", &ItemChipMasterData::nameId},
            {"descriptionId", &ItemChipMasterData::descriptionId},
            {"animId", &ItemChipMasterData::animId},
            {"kind", &ItemChipMasterData::kind},
            {"cls", &ItemChipMasterData::cls},
            {"addStateId", &ItemChipMasterData::addStateId},
            {"addStateInvokeRate", &ItemChipMasterData::addStateInvokeRate},
            {"specKind", &ItemChipMasterData::specKind},
            {"specValue", &ItemChipMasterData::specValue},
            {"atkNum", &ItemChipMasterData::atkNum},
            {"availableTime", &ItemChipMasterData::availableTime},
            {"useMaterials", &ItemChipMasterData::useMaterials},
            {"coolTime", &ItemChipMasterData::coolTime},
            {"basePrices", &ItemChipMasterData::basePrices},
            {"baseNeedChipIds", &ItemChipMasterData::baseNeedChipIds},
            {"baseNeedChipLevels", &ItemChipMasterData::baseNeedChipLevels},
            {"powerUpAbleFlg", &ItemChipMasterData::powerUpAbleFlg},
        });
    return schema;
}

void ItemChipMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void ItemChipMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
