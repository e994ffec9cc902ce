#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/NicknameMasterData.h"

#include <vector>

class NicknameMasterTable : public MasterTable<NicknameMasterData> {
public:
    using MasterTable::MasterTable;

    // Ids up to and including LAST_FIRST_PART_ID are first parts (kind 1); every other kind means the rest.
    static constexpr int LAST_FIRST_PART_ID = 125;
    std::vector<NicknameMasterData> SelectFromKind(int kind);
    int SumWeight(int kind);
};
