/*
 * Builds the table on the DungeonMasterData schema, with empty write and merge operations.
 */
#include "data/tables/master/DungeonMasterTable.h"

DungeonMasterTable::DungeonMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, DungeonMasterData::Schema()) {}

void DungeonMasterTable::Update(const DungeonMasterData&) {}

void DungeonMasterTable::MargeData(int, int, SqliteDatabase&) {}
