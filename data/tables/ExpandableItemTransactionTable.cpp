/*
 * Binds the generic table base to the ExpandableItemTransactionData schema, with single-record
 * writes and the merge from an older database both delegated to inherited helpers.
 */
#include "data/tables/ExpandableItemTransactionTable.h"

ExpandableItemTransactionTable::ExpandableItemTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, ExpandableItemTransactionData::Schema()) {}

void ExpandableItemTransactionTable::Update(const ExpandableItemTransactionData& data)
{
    WriteRecord(data);
}

void ExpandableItemTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsFrom<ExpandableItemTransactionTable>(oldDb);
}
