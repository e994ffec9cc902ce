/*
 * Maps the two NpcTransaction columns to fields through one schema, which PutData reads with and
 * DebugPrint formats with.
 */
#include "data/tables/player/NpcTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<NpcTransactionData>& NpcTransactionData::Schema() {
    // Built on the first call, so code running during static initialization can already use it.
    static const TableSchema<NpcTransactionData> schema("NpcTransaction", COL_NPCID,
                                                        {
                                                            {COL_NPCID, &NpcTransactionData::npcId},
                                                            {COL_KILLFLG, &NpcTransactionData::killFlg},
                                                        });
    return schema;
}

void NpcTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void NpcTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
