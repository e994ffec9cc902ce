/*
 * Maps one QuestMaster row to a QuestMasterData object through a single list of column and field
 * pairs. The same list serves PutData and DebugPrint.
 */
#include "data/tables/master/QuestMasterData.h"

#include "engine/core/Debug.h"

const TableSchema<QuestMasterData>& QuestMasterData::Schema() {
    // The field's own type decides what is stored: dungeonSubIds, rewardKinds, rewardIds,
    // rewardItemNums and exceptionMonsterIds are strings, while the rest, rewardCoinNum included,
    // are int.
    static const TableSchema<QuestMasterData> schema(
        "QuestMaster", COL_ID,
        {
            {COL_ID, &QuestMasterData::id},
            {COL_NAMEID, &QuestMasterData::nameId},
            {COL_DESCRIPTIONID, &QuestMasterData::descriptionId},
            {COL_NPCID, &QuestMasterData::npcId},
            {COL_KIND, &QuestMasterData::kind},
            {COL_FAME, &QuestMasterData::fame},
            {COL_DUNGEONSUBIDS, &QuestMasterData::dungeonSubIds},
            {COL_REWARDKINDS, &QuestMasterData::rewardKinds},
            {COL_REWARDIDS, &QuestMasterData::rewardIds},
            {COL_REWARDITEMNUMS, &QuestMasterData::rewardItemNums},
            {COL_REWARDCOINNUM, &QuestMasterData::rewardCoinNum},
            {COL_DROPITEMINFOID, &QuestMasterData::dropItemInfoId},
            {COL_EXCEPTIONMONSTERIDS, &QuestMasterData::exceptionMonsterIds},
        });
    return schema;
}

void QuestMasterData::PutData(const DataRow& row) { Schema().Read(row, *this); }

void QuestMasterData::DebugPrint() const { engine::Debug::Log(Schema().DebugLine(*this)); }
