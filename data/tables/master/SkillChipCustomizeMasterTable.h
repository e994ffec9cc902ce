/*
 * Extends the common master table for SkillChipCustomizeMaster with a sum of weights.
 */
#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/SkillChipCustomizeMasterData.h"

#include <vector>

class SkillChipCustomizeMasterTable : public MasterTable<SkillChipCustomizeMasterData> {
public:
    using MasterTable::MasterTable;

    int SumWeight();
};
