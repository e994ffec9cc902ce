#pragma once

#include <cstdint>
#include <optional>

#include "data/tables/player/DungeonClearTransactionData.h"

// The stage records a battle changes: kills, first clears with their reward, the release of the
// next stage, and the floor a lost stage starts again from.
class StageProgress {
public:
    struct KillResult {
        bool isFirstClear = false;
        // The gold-coin count after a first clear's coins.
        int64_t coinNum = 0;
        // The next stage, joined, when this kill released it.
        std::optional<DungeonClearTransactionData> releasedStage;
    };

    static constexpr int GAMEOVER_FLOOR_BACK = 11;

    // Counts the kill and, on the boss floor, clears and releases; writes the stage row, and on a
    // first clear the reward, the coins and the next stage with it, all in one transaction.
    static KillResult OnKill(DungeonClearTransactionData& stage, bool isBossFloor);

    // Ten floors below the floor where the stage was lost (the next start adds one), never below 0.
    static int GameoverStartFloor(int nowFloor) {
        return nowFloor - GAMEOVER_FLOOR_BACK < 0 ? 0 : nowFloor - GAMEOVER_FLOOR_BACK;
    }
    // Writes the restart floor and hands the stage on to the next battle.
    static void OnGameover(DungeonClearTransactionData& stage, int nowFloor);

    // Adds coins to the gold-coin row at once and returns the new count.
    static int64_t AddCoins(int64_t coins);
};
