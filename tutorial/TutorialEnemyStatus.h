#pragma once

#include "model/combat/EnemyStatus.h"

#include <string>

// The enemies of the tutorial battle: the boss keeps its own row's proportions on a gentle curve,
// and the practice dummies are fixed so that the lessons play the same way every time.
class TutorialEnemyStatus : public EnemyStatus {
public:
    enum Behaviour {
        NORMAL = 0,        // the boss
        NEVER_ATTACKS = 1, // the dummies of the plain floors
        HITS_BACK = 2,     // the dummy of the item lesson: one small sure hit every 2.2 s
    };

    static constexpr const char* DUMMY_NAME = "ハリボテマシン";
    static constexpr int BOSS_EXP = 4;
    static constexpr int DUMMY_EXP = 2;

    TutorialEnemyStatus(const MonsterMasterData& data, int level, bool isBoss, int behaviour);

    std::string GetName() override;
    int GetExp() override;

    // 30 L + 25 + 25 × 0.2 × (L − 1), four fifths of it for a dummy.
    static Decimal GetCoef(int level, bool isBoss);

private:
    bool mIsBoss = false;
};
