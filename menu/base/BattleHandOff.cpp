/*
 * Holds the pending battle stage in two program-wide slots, at most one of them filled. Both
 * setters store a copy and empty the other slot; the accessors return the slots themselves, so a
 * later SetStage or Clear changes what a kept reference shows.
 */
#include "menu/base/BattleHandOff.h"

namespace {

std::optional<DungeonClearTransactionData>& DungeonSlot() {
    static std::optional<DungeonClearTransactionData> slot;
    return slot;
}

std::optional<QuestTransactionData>& QuestSlot() {
    static std::optional<QuestTransactionData> slot;
    return slot;
}

} // namespace

void BattleHandOff::SetStage(const DungeonClearTransactionData& data) {
    DungeonSlot() = data.Copy();
    QuestSlot().reset();
}

void BattleHandOff::SetStage(const QuestTransactionData& data) {
    QuestSlot() = data.Copy();
    DungeonSlot().reset();
}

const std::optional<DungeonClearTransactionData>& BattleHandOff::Dungeon() { return DungeonSlot(); }

const std::optional<QuestTransactionData>& BattleHandOff::Quest() { return QuestSlot(); }

bool BattleHandOff::HasStage() { return DungeonSlot().has_value() || QuestSlot().has_value(); }

void BattleHandOff::Clear() {
    DungeonSlot().reset();
    QuestSlot().reset();
}
