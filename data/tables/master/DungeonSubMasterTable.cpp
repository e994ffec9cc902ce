/*
 * Builds the table on the DungeonSubMasterData schema and leaves writing and merging empty.
 */
#include "data/tables/master/DungeonSubMasterTable.h"

DungeonSubMasterTable::DungeonSubMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, DungeonSubMasterData::Schema()) {}

void DungeonSubMasterTable::Update(const DungeonSubMasterData&) {}

void DungeonSubMasterTable::MargeData(int, int, SqliteDatabase&) {}
