/*
 * Adds two queries by kind, one for the rows and one for their total weight.
 */
#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/MemberMasterData.h"

#include <vector>

class MemberMasterTable : public MasterTable<MemberMasterData> {
public:
    using MasterTable::MasterTable;

    std::vector<MemberMasterData> SelectFromItemKind(int kind);
    int SumWeight(int kind);
};
