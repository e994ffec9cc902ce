/*
 * Ties the base table to the DungeonClearTransactionData schema; single writes go to WriteRecord
 * and the merge to MargeRowsFrom, whatever the versions.
 */
#include "data/tables/DungeonClearTransactionTable.h"

DungeonClearTransactionTable::DungeonClearTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, DungeonClearTransactionData::Schema()) {}

void DungeonClearTransactionTable::Update(const DungeonClearTransactionData& data)
{
    WriteRecord(data);
}

void DungeonClearTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsFrom<DungeonClearTransactionTable>(oldDb);
}
