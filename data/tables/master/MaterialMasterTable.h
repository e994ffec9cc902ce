/*
 * Adds a total of all row weights to the read-only table base.
 */
#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/MaterialMasterData.h"

#include <vector>

class MaterialMasterTable : public MasterTable<MaterialMasterData> {
public:
    using MasterTable::MasterTable;

    int SumWeight();
};
