/*
 * Writes member rows through the base helper and merges with MargeRowsReplacingFrom, not the
 * MargeRowsFrom used by tables such as GameTransactionTable.
 */
#include "data/tables/MemberTransactionTable.h"

MemberTransactionTable::MemberTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, MemberTransactionData::Schema()) {}

void MemberTransactionTable::Update(const MemberTransactionData& data)
{
    WriteRecord(data);
}

void MemberTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsReplacingFrom<MemberTransactionTable>(oldDb);
}
