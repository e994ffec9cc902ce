/*
 * Maps the StatusKindMaster columns to record fields and registers the table at static
 * initialization. Reading and logging both go through the one schema, so a column added there is
 * covered by both.
 */
#include "data/tables/master/StatusKindMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<StatusKindMasterTable> TABLE;

const TableSchema<StatusKindMasterData>& StatusKindMasterData::Schema() {
    // Built on the first call and then shared, which keeps it usable from other static
    // initializers.
    static const TableSchema<StatusKindMasterData> schema(
        "StatusKindMaster", COL_ID,
        {
            {COL_ID, &StatusKindMasterData::id},
            {COL_NAMEID, &StatusKindMasterData::nameId},
            {COL_DESCRIPTIONID, &StatusKindMasterData::descriptionId},
            {COL_KIND, &StatusKindMasterData::kind},
            {COL_POSITIVEFLG, &StatusKindMasterData::positiveFlg},
            {COL_CORRECTABLEFLG, &StatusKindMasterData::correctAbleFlg},
        });
    return schema;
}

void StatusKindMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void StatusKindMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
