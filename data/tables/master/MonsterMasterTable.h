#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/MonsterMasterData.h"

#include <vector>

class MonsterMasterTable : public MasterTable<MonsterMasterData> {
public:
    using MasterTable::MasterTable;

    // Normal candidates of a pool (not boss, not removed, class in range, kind and type listed) plus
    // every monster of outerList, each once, in key order. Empty kind or type lists are refused.
    std::vector<MonsterMasterData> SelectFromKindAndType(const std::vector<int>& kindList,
                                                         const std::vector<int>& typeList,
                                                         const std::vector<int>& removeList,
                                                         const std::vector<int>& outerList, int minCls,
                                                         int maxCls);
};
