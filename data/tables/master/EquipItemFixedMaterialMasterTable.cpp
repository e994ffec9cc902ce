/*
 * Connects the table to the schema of its row class; the write and merge overrides return without
 * doing anything.
 */
#include "data/tables/master/EquipItemFixedMaterialMasterTable.h"

EquipItemFixedMaterialMasterTable::EquipItemFixedMaterialMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, EquipItemFixedMaterialMasterData::Schema()) {}

void EquipItemFixedMaterialMasterTable::Update(const EquipItemFixedMaterialMasterData&) {}

void EquipItemFixedMaterialMasterTable::MargeData(int, int, SqliteDatabase&) {}
