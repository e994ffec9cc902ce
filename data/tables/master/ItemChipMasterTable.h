/*
 * Extends the read-only table base with a lookup of chips by kind, ordered by id.
 */
#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/ItemChipMasterData.h"

#include <vector>

class ItemChipMasterTable : public MasterTable<ItemChipMasterData> {
public:
    using MasterTable::MasterTable;

    std::vector<ItemChipMasterData> SelectFromItemKind(int kind);
};
