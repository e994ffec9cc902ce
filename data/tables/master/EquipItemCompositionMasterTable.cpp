/*
 * Binds the table to its row class's schema and leaves both the write and the merge without
 * effect.
 */
#include "data/tables/master/EquipItemCompositionMasterTable.h"

EquipItemCompositionMasterTable::EquipItemCompositionMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, EquipItemCompositionMasterData::Schema()) {}

void EquipItemCompositionMasterTable::Update(const EquipItemCompositionMasterData&) {}

void EquipItemCompositionMasterTable::MargeData(int, int, SqliteDatabase&) {}
