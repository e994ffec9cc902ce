#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/master/QuestMasterData.h"

#include <vector>

// Read-only master data: rows come with the shipped database and are never written or merged.
class QuestMasterTable : public AbstractDbTable<QuestMasterData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NAMEID = "nameId";
    static constexpr const char* COL_DESCRIPTIONID = "descriptionId";
    static constexpr const char* COL_NPCID = "npcId";
    static constexpr const char* COL_KIND = "kind";
    static constexpr const char* COL_FAME = "fame";
    static constexpr const char* COL_DUNGEONSUBIDS = "dungeonSubIds";
    static constexpr const char* COL_REWARDKINDS = "rewardKinds";
    static constexpr const char* COL_REWARDIDS = "rewardIds";
    static constexpr const char* COL_REWARDITEMNUMS = "rewardItemNums";
    static constexpr const char* COL_REWARDCOINNUM = "rewardCoinNum";
    static constexpr const char* COL_DROPITEMINFOID = "dropItemInfoId";
    static constexpr const char* COL_EXCEPTIONMONSTERIDS = "exceptionMonsterIds";

    explicit QuestMasterTable(SqliteDatabase& db);

    void Update(const QuestMasterData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

    // Quests that may be offered now: of the kind, never offered (no clear row), not on offer, and
    // with a giver whose NPC row says alive; only questId when it is not 0.
    std::vector<QuestMasterData> SelectFromKindOnlyAliveNpc(int kind, int questId);
};
