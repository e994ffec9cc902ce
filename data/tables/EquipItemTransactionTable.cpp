/*
 * Ties the base table to the EquipItemTransactionData schema; unlike a MargeRowsFrom table, its
 * merge goes through MargeRowsReplacingFrom, whatever the versions.
 */
#include "data/tables/EquipItemTransactionTable.h"

EquipItemTransactionTable::EquipItemTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, EquipItemTransactionData::Schema()) {}

void EquipItemTransactionTable::Update(const EquipItemTransactionData& data)
{
    WriteRecord(data);
}

void EquipItemTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsReplacingFrom<EquipItemTransactionTable>(oldDb);
}
