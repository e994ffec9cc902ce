#pragma once

#include "battle/rewards/KillDrops.h"
#include "data/Status.h"

class KillRewardHost;

// One kill's rewards as one change: the experience and its level-ups, the drops and, on a save
// floor, the element counts land together or not at all, in one transaction (one connection and
// one commit for the whole kill, not one per row).
class KillRewards {
public:
    struct Kill {
        // The party's experience rate plus the reincarnation bonus, and the enemy's experience.
        float expRate = 0.0f;
        int enemyExp = 0;
        KillDropRates rates;
        Status partyStatus;
        KillDrops::Context context;
        // The element counts, held in memory between save floors, are written with this kill.
        bool isSaveFloor = false;
    };

    // Returns the number of level-ups. When anything fails, nothing of the kill is written, the
    // cached game row, the character's level and the cached stock counts are put back as they
    // were before it (changes of earlier kills that wait for a save floor are kept), and the
    // failure goes on to the caller. What the host was shown stays shown.
    static int Grant(const Kill& kill, KillRewardHost& host);
};
