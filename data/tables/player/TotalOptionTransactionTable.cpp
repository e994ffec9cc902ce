/*
 * Keeps the bonus counter in a single fixed row, read with a zero default and written back through
 * Update, while a merge copies rows from the old database.
 */
#include "data/tables/player/TotalOptionTransactionTable.h"

#include "data/GameTables.h"

static const TableRegistration<TotalOptionTransactionTable> TABLE;

TotalOptionTransactionTable::TotalOptionTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, TotalOptionTransactionData::Schema()) {}

TotalOptionTransactionData TotalOptionTransactionTable::GetDoubleGetSecondData() {
    std::optional<TotalOptionTransactionData> row = SelectFromPrimaryKey(DOUBLE_GET_ROW_ID);
    if (row) {
        return *row;
    }
    // Only the id needs setting, as num already defaults to 0.
    TotalOptionTransactionData fresh;
    fresh.id = DOUBLE_GET_ROW_ID;
    return fresh;
}

void TotalOptionTransactionTable::Update(const TotalOptionTransactionData& data) { WriteRecord(data); }

void TotalOptionTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsFrom<TotalOptionTransactionTable>(oldDb);
}
