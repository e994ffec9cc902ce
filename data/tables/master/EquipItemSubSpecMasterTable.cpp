/*
 * Passes the row class's schema to the table base and gives the write and merge empty bodies.
 */
#include "data/tables/master/EquipItemSubSpecMasterTable.h"

EquipItemSubSpecMasterTable::EquipItemSubSpecMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, EquipItemSubSpecMasterData::Schema()) {}

void EquipItemSubSpecMasterTable::Update(const EquipItemSubSpecMasterData&) {}

void EquipItemSubSpecMasterTable::MargeData(int, int, SqliteDatabase&) {}
