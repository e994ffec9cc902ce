/*
 * Ties each NicknameMaster column to a field once, and both filling from a row and the debug line
 * go through that one list.
 */
#include "data/tables/master/NicknameMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<NicknameMasterData>& NicknameMasterData::Schema() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later callers.
    static const TableSchema<NicknameMasterData> schema(
        "NicknameMaster", COL_ID,
        {
            {COL_ID, &NicknameMasterData::id},
            {COL_NAMEID, &NicknameMasterData::nameId},
            {COL_DESCRIPTIONID, &NicknameMasterData::descriptionId},
            {COL_OPTIONIDS, &NicknameMasterData::optionIds},
            {COL_OPTIONVALUES, &NicknameMasterData::optionValues},
            {COL_WEIGHT, &NicknameMasterData::weight},
        });
    return schema;
}

void NicknameMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void NicknameMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
