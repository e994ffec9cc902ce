/*
 * Sets the table up with its row class's schema; writing and merging are empty operations.
 */
#include "data/tables/master/ExpandableItemMasterTable.h"

ExpandableItemMasterTable::ExpandableItemMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, ExpandableItemMasterData::Schema()) {}

void ExpandableItemMasterTable::Update(const ExpandableItemMasterData&) {}

void ExpandableItemMasterTable::MargeData(int, int, SqliteDatabase&) {}
