/*
 * Maps the two TextMaster columns to record fields and registers the table at static
 * initialization. PutData and DebugPrint both walk the same schema, so neither lists columns
 * itself.
 */
#include "data/tables/master/TextMasterData.h"

#include "data/GameTables.h"
#include "engine/core/Debug.h"

static const TableRegistration<TextMasterTable> TABLE;

const TableSchema<TextMasterData>& TextMasterData::Schema() {
    // A local static, so it exists as soon as anyone asks for it.
    static const TableSchema<TextMasterData> schema("TextMaster", COL_ID,
                                                    {
                                                        {COL_ID, &TextMasterData::id},
                                                        {COL_DEFINE, &TextMasterData::define},
                                                    });
    return schema;
}

void TextMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void TextMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
