#pragma once

#include <cstdint>
#include <string>

// Grants the rewards of stages, quests and server compensations by creating the owned rows, and
// takes stackable items back. Kinds: 1 equipment, 2 skill chip, 3 member, 4 stackable item.
class DungeonRewardManager {
public:
    static constexpr int KIND_EQUIP = 1;
    static constexpr int KIND_SKILL_CHIP = 2;
    static constexpr int KIND_MEMBER = 3;
    static constexpr int KIND_EXPANDABLE_ITEM = 4;

    // num new items of kind 1 to 3 (each equipment and member with three fresh option rolls), or
    // num stackable items scaled by questLevel (half as many again per 50 levels; 0: unscaled).
    // Another kind, or an id the master data lacks, throws engine::GameError.
    static void GetItem(int kind, int id, int num, int questLevel);
    // The reward line of the quest and stage screens; "報酬 なし" for a kind that is none of the four.
    static std::string GetText(int kind, int id, int num, int questLevel);
    // Takes num of the stackable item id out of the stock, never below 0. Other kinds have no
    // take-back: they are logged and left alone.
    static void RemoveItem(int kind, int id, int num);

    // The stackable-item count a reward of num gives at questLevel.
    static int64_t GetExpandableItemNum(int num, int questLevel);
};
