/*
 * Attaches the TotalOptionTransactionData schema to the table base and relies on its helpers for
 * record writes and for merging old rows.
 */
#include "data/tables/TotalOptionTransactionTable.h"

TotalOptionTransactionTable::TotalOptionTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, TotalOptionTransactionData::Schema()) {}

void TotalOptionTransactionTable::Update(const TotalOptionTransactionData& data)
{
    WriteRecord(data);
}

void TotalOptionTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsFrom<TotalOptionTransactionTable>(oldDb);
}
