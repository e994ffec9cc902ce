#include "data/tables/player/QuestClearTransactionTable.h"

QuestClearTransactionTable::QuestClearTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, QuestClearTransactionData::Schema()) {}

void QuestClearTransactionTable::Update(const QuestClearTransactionData& data) { WriteRecord(data); }

void QuestClearTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsReplacingFrom<QuestClearTransactionTable>(oldDb);
}
