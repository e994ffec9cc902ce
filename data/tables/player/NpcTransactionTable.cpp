/*
 * Passes records and the merge straight to the base class, with no key check here; both version
 * numbers are ignored.
 */
#include "data/tables/player/NpcTransactionTable.h"

#include "data/GameTables.h"

static const TableRegistration<NpcTransactionTable> TABLE;

NpcTransactionTable::NpcTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, NpcTransactionData::Schema()) {}

void NpcTransactionTable::Update(const NpcTransactionData& data) { WriteRecord(data); }

void NpcTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsFrom<NpcTransactionTable>(oldDb);
}
