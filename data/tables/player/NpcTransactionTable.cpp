#include "data/tables/player/NpcTransactionTable.h"

NpcTransactionTable::NpcTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, NpcTransactionData::Schema()) {}

void NpcTransactionTable::Update(const NpcTransactionData& data) { WriteRecord(data); }

void NpcTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsFrom<NpcTransactionTable>(oldDb);
}
