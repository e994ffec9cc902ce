/*
 * Describes the EquipItemMaster table as a list of column and field pairs, and uses that list both
 * to load a row and to print it.
 */
#include "data/tables/master/EquipItemMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<EquipItemMasterData>& EquipItemMasterData::Schema() {
    // A new column needs a name constant and a field in the header plus a pair here; without the
    // pair, PutData leaves the field at its default.
    static const TableSchema<EquipItemMasterData> schema(
        "EquipItemMaster", COL_ID,
        {
            {COL_ID, &EquipItemMasterData::id},
            {COL_NAMEID, &EquipItemMasterData::nameId},
            {COL_DESCRIPTIONID, &EquipItemMasterData::descriptionId},
            {COL_ANIMID, &EquipItemMasterData::animId},
            {COL_KIND, &EquipItemMasterData::kind},
            {COL_CLS, &EquipItemMasterData::cls},
            {COL_SPECKIND, &EquipItemMasterData::specKind},
            {COL_SPECVALUE, &EquipItemMasterData::specValue},
            {COL_FIXEDOPTIONID, &EquipItemMasterData::fixedOptionId},
            {COL_FIXEDOPTIONVALUE, &EquipItemMasterData::fixedOptionValue},
            {COL_BASEPRICES, &EquipItemMasterData::basePrices},
            {COL_DROPFLG, &EquipItemMasterData::dropFlg},
        });
    return schema;
}

void EquipItemMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void EquipItemMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
