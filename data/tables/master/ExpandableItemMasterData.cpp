/*
 * Pairs the ExpandableItemMaster columns with their fields in one schema, which then serves both
 * row loading and debug logging.
 */
#include "data/tables/master/ExpandableItemMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<ExpandableItemMasterTable> TABLE;

const TableSchema<ExpandableItemMasterData>& ExpandableItemMasterData::Schema() {
    static const TableSchema<ExpandableItemMasterData> schema(
        "ExpandableItemMaster", COL_ID,
        {
            {COL_ID, &ExpandableItemMasterData::id},
            {COL_NAMEID, &ExpandableItemMasterData::nameId},
            {COL_DESCRIPTIONID, &ExpandableItemMasterData::descriptionId},
            {COL_KIND, &ExpandableItemMasterData::kind},
            {COL_USEABLE, &ExpandableItemMasterData::useable},
        });
    return schema;
}

// Fields are overwritten even when the row lacks a value, so an object can be refilled without
// keeping old data.
void ExpandableItemMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void ExpandableItemMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
