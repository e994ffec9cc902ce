/*
 * Ties ItemChipTransactionData's schema to the table base, leaving writes to WriteRecord and the
 * carry-over of old rows to MargeRowsFrom.
 */
#include "data/tables/ItemChipTransactionTable.h"

ItemChipTransactionTable::ItemChipTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, ItemChipTransactionData::Schema()) {}

void ItemChipTransactionTable::Update(const ItemChipTransactionData& data)
{
    WriteRecord(data);
}

void ItemChipTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsFrom<ItemChipTransactionTable>(oldDb);
}
