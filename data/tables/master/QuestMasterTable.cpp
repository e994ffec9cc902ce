/*
 * Finds the quests to offer with one query that joins QuestMaster to three tables of player
 * progress. The clear and quest joins exclude: a quest without a partner row gets NULL there, and
 * only such quests pass.
 */
#include "data/tables/master/QuestMasterTable.h"

#include "data/GameTables.h"
#include "data/tables/player/NpcTransactionData.h"
#include "data/tables/player/QuestClearTransactionData.h"
#include "data/tables/player/QuestTransactionData.h"

static const TableRegistration<QuestMasterTable> TABLE;

std::vector<QuestMasterData> QuestMasterTable::SelectFromKindOnlyAliveNpc(int kind, int questId) {
    // A giver without an NPC row compares NULL with 0, which keeps the quest out as the rule wants.
    std::string query =
        "SELECT QuestMaster.id, QuestMaster.nameId, QuestMaster.descriptionId, QuestMaster.npcId, "
        "QuestMaster.kind, QuestMaster.fame, QuestMaster.dungeonSubIds, QuestMaster.rewardKinds, "
        "QuestMaster.rewardIds, QuestMaster.rewardItemNums, QuestMaster.rewardCoinNum, "
        "QuestMaster.dropItemInfoId, QuestMaster.exceptionMonsterIds, NpcTransaction.killFlg FROM QuestMaster"
        " LEFT OUTER JOIN NpcTransaction ON QuestMaster.npcId = NpcTransaction.npcId"
        " LEFT OUTER JOIN QuestClearTransaction ON QuestMaster.id = QuestClearTransaction.questId"
        " LEFT OUTER JOIN QuestTransaction ON QuestMaster.id = QuestTransaction.questId"
        " WHERE QuestClearTransaction.questId IS NULL AND QuestTransaction.questId IS NULL"
        " AND QuestMaster.kind = ? AND NpcTransaction.killFlg = ?";
    // The values go to the question marks from left to right: kind, then the alive flag, then
    // questId if it is given.
    std::vector<DbParam> values{kind, DbDefine::DB_VALUE_FALSE};
    // As 0 means no restriction, a quest with id 0 cannot be asked for alone.
    if (questId != 0) {
        query += " AND QuestMaster.id = ?";
        values.emplace_back(questId);
    }
    query += " ORDER BY QuestMaster.id;";
    // The rows also carry killFlg, which has no field in QuestMasterData and is not kept.
    return ReadAll(mDb.ExecuteQuery(query, values));
}
