/*
 * Runs the experience and the drops of one kill inside a transaction, with a copy of the cached
 * state taken beforehand. A database rollback cannot reach values held in memory, so the catch
 * block puts those back by hand before it rethrows.
 */
#include "battle/rewards/KillRewards.h"

#include "battle/rewards/KillExperience.h"
#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionTable.h"
#include "model/combat/CharaStatusHolder.h"

int KillRewards::Grant(const Kill& kill, KillRewardHost& host) {
    GameTransactionTable& gameTable = MyDatabase::Require<GameTransactionTable>();
    ExpandableItemTransactionTable& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    // A copy, not a reference: the experience step changes the row in place.
    const GameTransactionData gameBefore = gameTable.GetData();
    const ExpandableItemTransactionTable::CacheState stockBefore = stock.KeepCacheState();
    int levelUps = 0;
    try {
        DbTransaction scope;
        levelUps = KillExperience::Grant(kill.expRate, kill.enemyExp, kill.context.isDoubleGet, host);
        KillDrops::DropCheck(kill.rates, kill.partyStatus, kill.context, host);
        if (kill.isSaveFloor) FooterMaterialHolder::Save();
        scope.Commit();
    } catch (...) {
        GameTransactionData& game = gameTable.GetData();
        // Compared before the row is restored, since afterwards both levels would be equal and the
        // status would keep the failed level.
        const bool levelChanged = game.level != gameBefore.level;
        game = gameBefore;
        if (levelChanged) {
            CharaStatusHolder::ChangeLevel(gameBefore.level);
            CharaStatusHolder::Reset();
        }
        stock.RestoreCacheState(stockBefore);
        throw;
    }
    return levelUps;
}
