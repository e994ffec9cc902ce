/*
 * Writes what a fight changes in the player's stage rows. A kill updates the passed row in memory,
 * adds the first-clear reward and release on a boss floor, and saves all of it in one transaction.
 * A loss saves the restart floor and hands a copy on.
 */
#include "battle/modes/StageProgress.h"

#include "battle/rewards/RewardDataError.h"
#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "foundation/Define.h"
#include "menu/base/BattleHandOff.h"
#include "model/clock/DungeonRewardManager.h"

int64_t StageProgress::AddCoins(int64_t coins) {
    ExpandableItemTransactionTable& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    std::shared_ptr<ExpandableItemTransactionData> coin = stock.FindRecord(Define::DB_EX_ITEM_ID_GOLD_COIN);
    if (coin == nullptr) RewardDataError::Raise("no stock row for the gold coins (202)");
    coin->Add(coins);
    stock.Update(*coin);
    return coin->GetNum();
}

StageProgress::KillResult StageProgress::OnKill(DungeonClearTransactionData& stage, bool isBossFloor) {
    KillResult result;
    DungeonClearTransactionTable& table = MyDatabase::Require<DungeonClearTransactionTable>();
    // Opened before the first write, so reward, coins, release and kill count are committed
    // together.
    DbTransaction scope;
    stage.totalNum += 1;
    if (isBossFloor) {
        if (!stage.masterData)
            RewardDataError::Raise("stage " + std::to_string(stage.dungeonId) + " has no master row");
        // The flag makes the reward a one-time gift; later boss kills only count and check the
        // release.
        if (!stage.clearFlg) {
            stage.clearFlg = true;
            stage.startFloorNum = 0;
            const DungeonMasterData& master = *stage.masterData;
            DungeonRewardManager::GetItem(master.rewardKind, master.rewardId, master.rewardItemNum,
                                          master.level);
            result.coinNum = AddCoins(Define::REWARD_COIN_OF_NORMAL_DUNGEON);
            result.isFirstClear = true;
        }
        // Stages follow each other by id: after stage 7 comes 8, and the last one simply finds no
        // row.
        std::optional<DungeonClearTransactionData> next = table.SelectFromPrimaryKey(stage.dungeonId + 1);
        if (next && !next->releaseFlg) {
            next->releaseFlg = true;
            table.Update(*next);
            result.releasedStage = next->Copy();
        }
    }
    table.Update(stage);
    scope.Commit();
    return result;
}

void StageProgress::OnGameover(DungeonClearTransactionData& stage, int nowFloor) {
    // Lost on floor 25, the row stores 14; lost on floor 6, it stores 0.
    stage.startFloorNum = GameoverStartFloor(nowFloor);
    MyDatabase::Require<DungeonClearTransactionTable>().Update(stage);
    BattleHandOff::SetStage(stage.Copy());
}
