/*
 * Adds a weight total to what MasterTable offers for OptionMaster rows.
 */
#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/OptionMasterData.h"

#include <vector>

class OptionMasterTable : public MasterTable<OptionMasterData> {
public:
    using MasterTable::MasterTable;

    int SumWeight();
};
