#pragma once

#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/player/QuestTransactionData.h"

#include <optional>

// What the next battle scene fights: a stage or a quest, filled by the menu (and by a stage's game
// over, so that its restart begins at the saved floor). The battle library comes after the menu,
// so the hand-off lives here; the battle controller's `SetStage` forwards to it. Setting one kind
// clears the other, and every record is kept as an independent copy of what the caller passed.
class BattleHandOff {
public:
    static void SetStage(const DungeonClearTransactionData& data);
    static void SetStage(const QuestTransactionData& data);

    static const std::optional<DungeonClearTransactionData>& Dungeon();
    static const std::optional<QuestTransactionData>& Quest();
    static bool HasStage();

    static void Clear();
};
