/*
 * Binds the table to its schema and gives both write paths empty bodies.
 */
#include "data/tables/master/StatusKindMasterTable.h"

StatusKindMasterTable::StatusKindMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, StatusKindMasterData::Schema()) {}

void StatusKindMasterTable::Update(const StatusKindMasterData&) {}

void StatusKindMasterTable::MargeData(int, int, SqliteDatabase&) {}
