/*
 * Adds one query by kind to the reads inherited from MasterTable, whose constructors it reuses.
 */
#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/SkillChipMasterData.h"

#include <vector>

class SkillChipMasterTable : public MasterTable<SkillChipMasterData> {
public:
    using MasterTable::MasterTable;

    std::vector<SkillChipMasterData> SelectFromItemKind(int kind);
};
