/*
 * Describes the ItemChipMaster table in one place: a schema pairs each column name with the field
 * it fills, and row loading and debug output both run through it.
 */
#include "data/tables/master/ItemChipMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<ItemChipMasterData>& ItemChipMasterData::Schema() {
    // Matching goes by column name, so a pair joined to the wrong field of the same type would
    // still compile and silently load the wrong value.
    static const TableSchema<ItemChipMasterData> schema(
        "ItemChipMaster", COL_ID,
        {
            {COL_ID, &ItemChipMasterData::id},
            {COL_NAMEID, &ItemChipMasterData::nameId},
            {COL_DESCRIPTIONID, &ItemChipMasterData::descriptionId},
            {COL_ANIMID, &ItemChipMasterData::animId},
            {COL_KIND, &ItemChipMasterData::kind},
            {COL_CLS, &ItemChipMasterData::cls},
            {COL_ADDSTATEID, &ItemChipMasterData::addStateId},
            {COL_ADDSTATEINVOKERATE, &ItemChipMasterData::addStateInvokeRate},
            {COL_SPECKIND, &ItemChipMasterData::specKind},
            {COL_SPECVALUE, &ItemChipMasterData::specValue},
            {COL_ATKNUM, &ItemChipMasterData::atkNum},
            {COL_AVAILABLETIME, &ItemChipMasterData::availableTime},
            {COL_USEMATERIALS, &ItemChipMasterData::useMaterials},
            {COL_COOLTIME, &ItemChipMasterData::coolTime},
            {COL_BASEPRICES, &ItemChipMasterData::basePrices},
            {COL_BASENEEDCHIPIDS, &ItemChipMasterData::baseNeedChipIds},
            {COL_BASENEEDCHIPLEVELS, &ItemChipMasterData::baseNeedChipLevels},
            {COL_POWERUPABLEFLG, &ItemChipMasterData::powerUpAbleFlg},
        });
    return schema;
}

// The row is only read; the results go into this object, replacing what its fields held before.
void ItemChipMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void ItemChipMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
