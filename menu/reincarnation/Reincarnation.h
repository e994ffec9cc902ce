#pragma once

#include <array>
#include <cstdint>

// Back to level 1 with nothing of growth left, dungeons and quests started over, in return for a
// reincarnation stone, gold coins, element materials and six new pieces of equipment.
namespace Reincarnation {

// The grant, fixed when the player confirms.
struct Grant {
    int addCoinNum = 0;
    int addElementNum = 0;
    bool operator==(const Grant&) const = default;
};

struct NewEquip {
    int itemId;
    int materialId;
};
inline constexpr std::array<NewEquip, 6> NEW_EQUIPS = {
    {{21, 3}, {1001, 61}, {2001, 91}, {3001, 3}, {4001, 61}, {5001, 91}}};
// The level whose total experience is the grant's top.
inline constexpr int FULL_GRANT_LEVEL = 1000;

// In exact decimal: r = (T(level) + exp - T(200)) / (T(1000) - T(200)), at most 1, where T is the
// total experience of a level; coins 5 + 195 r and elements 30000 + 270000 r, each rounded to the
// nearest integer with halves to even.
Grant ComputeGrant(int level, int64_t haveExp);
// The grant of the player as stored now.
Grant ComputeGrant();

// The whole reset and the grants in one database transaction. When any write fails, nothing is
// written, the cached records are put back as they were and the error goes on to the caller.
void DoReincarnation(const Grant& grant);

// DoReincarnation as the loading scene's work: a failure is logged and, once the next scene has
// faded in, told to the player in a message dialog; it never ends the loading scene's start.
void RunAsPendingAction(const Grant& grant);

} // namespace Reincarnation
