/*
 * Builds the table on the DropItemInfoMasterData schema; calls to Update or MargeData return
 * without effect.
 */
#include "data/tables/master/DropItemInfoMasterTable.h"

DropItemInfoMasterTable::DropItemInfoMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, DropItemInfoMasterData::Schema()) {}

void DropItemInfoMasterTable::Update(const DropItemInfoMasterData&) {}

void DropItemInfoMasterTable::MargeData(int, int, SqliteDatabase&) {}
