/*
 * Defines the column mapping for AddStateMaster rows and registers their table; reading and debug
 * output both use the one mapping.
 */
#include "data/tables/master/AddStateMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

// A namespace-scope object, constructed without any call from elsewhere; nothing in this file
// refers to it again.
static const TableRegistration<AddStateMasterTable> TABLE;

const TableSchema<AddStateMasterData>& AddStateMasterData::Schema() {
    static const TableSchema<AddStateMasterData> schema(
        "AddStateMaster", COL_ID,
        {
            {COL_ID, &AddStateMasterData::id},
            {COL_NAMEID, &AddStateMasterData::nameId},
            {COL_DESCRIPTIONID, &AddStateMasterData::descriptionId},
            {COL_ICONID, &AddStateMasterData::iconId},
            {COL_KIND, &AddStateMasterData::kind},
        });
    return schema;
}

void AddStateMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void AddStateMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
