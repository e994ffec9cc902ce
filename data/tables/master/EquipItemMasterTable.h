/*
 * Adds one class lookup, ordered by id, to the read-only behaviour inherited from MasterTable.
 */
#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/EquipItemMasterData.h"

#include <vector>

class EquipItemMasterTable : public MasterTable<EquipItemMasterData> {
public:
    using MasterTable::MasterTable;

    std::vector<EquipItemMasterData> SelectFromItemClass(int cls, bool onlyDropable);
};
