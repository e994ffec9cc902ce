/*
 * Binds the id and num columns to their fields in one schema, built on first use, that both the
 * row read and the debug line go through.
 */
#include "data/tables/player/TotalOptionTransactionData.h"

#include "engine/core/Debug.h"

const TableSchema<TotalOptionTransactionData>& TotalOptionTransactionData::Schema() {
    static const TableSchema<TotalOptionTransactionData> schema(
        "TotalOptionTransaction", COL_ID,
        {
            {COL_ID, &TotalOptionTransactionData::id},
            {COL_NUM, &TotalOptionTransactionData::num},
        });
    return schema;
}

void TotalOptionTransactionData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void TotalOptionTransactionData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
