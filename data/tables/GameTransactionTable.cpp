/*
 * Connects the table base to the GameTransactionData schema and forwards writes and merging to the
 * inherited helpers.
 */
#include "data/tables/GameTransactionTable.h"

GameTransactionTable::GameTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, GameTransactionData::Schema()) {}

void GameTransactionTable::Update(const GameTransactionData& data)
{
    WriteRecord(data);
}

void GameTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsFrom<GameTransactionTable>(oldDb);
}
