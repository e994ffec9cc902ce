/*
 * Turns one kill's experience into levels on the shared game row. The gain is added first, then a
 * loop pays for one level at a time until the rest is too small or the cap is reached. Only after
 * the loop do the host and the character's status hear of the final level, and the row is written
 * last.
 */
#include "battle/rewards/KillExperience.h"

#include <algorithm>
#include <cmath>

#include "battle/rewards/KillRewardHost.h"
#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "foundation/Define.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/growth/LevelManager.h"

int KillExperience::Grant(float expRate, int enemyExp, bool isDoubleGet, KillRewardHost& host) {
    GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
    GameTransactionData& game = table.GetData();
    bool capped = LevelManager::IsLevelCap(game.level);
    if (capped) return 0;

    if (expRate > 0.0f) {
        const float product = expRate * static_cast<float>(enemyExp);
        // Rounded up before doubling: a rate of 1.5 on 5 experience makes 7.5, so 8, and 16 when
        // doubled rather than 15.
        int64_t gain = static_cast<int64_t>(std::ceil(product));
        if (isDoubleGet) gain *= 2;
        game.AddExp(gain);
    }

    int levelUps = 0;
    while (!capped) {
        const int64_t next = LevelManager::GetNextLevelExp(game.level);
        if (game.GetHaveExp() < next) break;
        game.level += 1;
        game.levelUpPoint += Define::ONE_LEVEL_UP_POINT;
        game.SubExp(next);
        capped = LevelManager::IsLevelCap(game.level);
        ++levelUps;
    }

    if (levelUps > 0) {
        host.OnPlayerLevelUp(game.level);
        CharaStatusHolder::ChangeLevel(game.level);
        CharaStatusHolder::Reset();
        game.maxLevel = std::max(game.level, game.maxLevel);
    }

    if (capped) {
        // Experience left over when the cap is reached is dropped.
        game.exp = 0;
        host.SetHeaderExp(-1, -1);
    } else {
        host.SetHeaderExp(game.GetHaveExp(), LevelManager::GetNextLevelExp(game.level));
    }
    table.Update();
    return levelUps;
}
