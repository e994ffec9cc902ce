#pragma once

#include "data/tables/master/MasterTable.h"
#include "data/tables/master/QuestMasterData.h"

#include <vector>

class QuestMasterTable : public MasterTable<QuestMasterData> {
public:
    using MasterTable::MasterTable;

    // Quests that may be offered now: of the kind, never offered (no clear row), not on offer, and
    // with a giver whose NPC row says alive; only questId when it is not 0.
    std::vector<QuestMasterData> SelectFromKindOnlyAliveNpc(int kind, int questId);
};
