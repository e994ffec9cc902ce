/*
 * Passes the NpcMaster schema to the base class and ignores updates and merges.
 */
#include "data/tables/master/NpcMasterTable.h"

NpcMasterTable::NpcMasterTable(SqliteDatabase& db) : AbstractDbTable(db, NpcMasterData::Schema()) {}

void NpcMasterTable::Update(const NpcMasterData&) {}

void NpcMasterTable::MargeData(int, int, SqliteDatabase&) {}
