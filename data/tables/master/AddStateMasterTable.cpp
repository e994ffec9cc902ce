/*
 * Builds the table on the AddStateMasterData schema and makes writing and merging do nothing.
 */
#include "data/tables/master/AddStateMasterTable.h"

AddStateMasterTable::AddStateMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, AddStateMasterData::Schema()) {}

void AddStateMasterTable::Update(const AddStateMasterData&) {}

void AddStateMasterTable::MargeData(int, int, SqliteDatabase&) {}
