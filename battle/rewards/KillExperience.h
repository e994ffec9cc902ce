#pragma once

#include <cstdint>

class KillRewardHost;

// The experience of one kill and the level-ups it brings, on the shared game-state row.
class KillExperience {
public:
    // expRate: the party's experience rate plus the reincarnation bonus. Returns the number of
    // level-ups. At the level cap nothing changes, nothing is shown and nothing is written.
    static int Grant(float expRate, int enemyExp, bool isDoubleGet, KillRewardHost& host);
};
