/*
 * Passes quest rows to the base for writing and merges old ones with the replacing helper,
 * whatever the database versions.
 */
#include "data/tables/QuestTransactionTable.h"

QuestTransactionTable::QuestTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, QuestTransactionData::Schema()) {}

void QuestTransactionTable::Update(const QuestTransactionData& data)
{
    WriteRecord(data);
}

void QuestTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsReplacingFrom<QuestTransactionTable>(oldDb);
}
