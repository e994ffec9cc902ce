#pragma once

#include <cstdint>

// The player's experience curve and level cap. Callers grant experience and raise the level
// while the held experience reaches GetNextLevelExp of the current level.
class LevelManager {
public:
    static constexpr int PLAYER_LEVEL_CAP = 2500;

    // The last GetNextLevelExp request and its answer: callers ask the same level after every
    // kill and at every scene start, and each fresh answer walks up to 2499 decimal steps.
    static inline int sNowLevel = -1;
    static inline int64_t sNextExp = -1;

    static bool IsLevelCap(int nowLevel);

    // Experience from nowLevel to nowLevel + 1; Define::MAX_EXP_NUM once the curve leaves the
    // 64-bit range.
    static int64_t GetNextLevelExp(int nowLevel);

    // Experience from level 1 to nowLevel (0 for level 1); neither reads nor changes the cache.
    static int64_t GetTotalExp(int nowLevel);
};
