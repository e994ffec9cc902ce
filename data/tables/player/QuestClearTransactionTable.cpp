/*
 * Stores records as they come, without checking the key here, and merges an old database through
 * the replacing helper, whatever the two version numbers are.
 */
#include "data/tables/player/QuestClearTransactionTable.h"

#include "data/GameTables.h"

static const TableRegistration<QuestClearTransactionTable> TABLE;

QuestClearTransactionTable::QuestClearTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, QuestClearTransactionData::Schema()) {}

void QuestClearTransactionTable::Update(const QuestClearTransactionData& data) { WriteRecord(data); }

void QuestClearTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsReplacingFrom<QuestClearTransactionTable>(oldDb);
}
