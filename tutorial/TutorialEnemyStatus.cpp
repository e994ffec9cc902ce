/*
 * Builds a complete enemy status in the constructor and keeps it as the base status. A master row
 * is scaled by level and weight, the dummy behaviours then overwrite parts of it, and after that
 * raw units become seconds and multipliers. The overrides are written in raw units, so this order
 * matters. The boss finally gets a minimum of self-healing.
 */
#include "tutorial/TutorialEnemyStatus.h"

#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

#include <limits>

namespace {

constexpr Decimal Dec(unsigned mantissa, int scale) { return Decimal::FromParts(mantissa, scale, false); }

constexpr int BOSS_HP_FACTOR = 12;
constexpr int DUMMY_HP_FACTOR = 5;
constexpr float BOSS_MIN_HEAL_PER_SECOND = 0.5f;
constexpr int BOSS_HEAL_VALUE = 5;
constexpr float BOSS_HEAL_INTERVAL = 10.0f;

constexpr int HITS_BACK_HP = 9999;
constexpr float HITS_BACK_ATK_SPEED = 220.0f;
constexpr int HITS_BACK_FIX_DAMAGE = 10;
constexpr int SURE = 10000;

} // namespace

// Level 1 gives 55 for the boss and 44 for a dummy; level 3 gives 90 + 25 + 10 = 125, or 100 for a
// dummy.
Decimal TutorialEnemyStatus::GetCoef(int level, bool isBoss) {
    Decimal coef = Decimal(30 * level + 25) + Decimal(25) * Dec(2, 1) * Decimal(level - 1);
    if (!isBoss) {
        coef *= Dec(8, 1);
    }
    return coef;
}

TutorialEnemyStatus::TutorialEnemyStatus(const MonsterMasterData& data, int level, bool isBoss, int behaviour)
    : mIsBoss(isBoss) {
    mMasterData = data;
    mLevel = level;
    const Decimal coef = GetCoef(level, isBoss);
    const Decimal perWeight = 10000;

    Status s;
    s.Add(data);
    // The row's own five values are cleared so that the weighted ones do not land on top of them.
    // A weight of 10000 counts as 1: at level 1 a dummy with hp 10000 gets 44 × 1 × 5 = 220.
    s.hp = 0;
    s.str = 0;
    s.vit = 0;
    s.hit = 0;
    s.avoid = 0;
    s.AddValue(1, coef * (Decimal(data.hp) / perWeight) * Decimal(isBoss ? BOSS_HP_FACTOR : DUMMY_HP_FACTOR));
    s.AddValue(3, coef * (Decimal(data.str) / perWeight));
    s.AddValue(4, coef * (Decimal(data.vit) / perWeight));
    s.AddValue(5, coef * (Decimal(data.hit) / perWeight));
    s.AddValue(6, coef * (Decimal(data.avoid) / perWeight));

    // Set after the scaling, so the fixed values win; a dummy that never attacks still keeps its
    // scaled hp, str, vit and hit.
    if (behaviour == NEVER_ATTACKS || behaviour == HITS_BACK) {
        s.avoid = 1;
        s.atkNum = 1;
        s.counterRate = 0;
        s.continueActionRate = 0;
        s.criticalRate = 0;
    }
    if (behaviour == HITS_BACK) {
        s.hp = HITS_BACK_HP;
        s.str = 0;
        s.atkSpeed = HITS_BACK_ATK_SPEED;
        s.criticalDamageRate = static_cast<float>(SURE);
        s.fixDamage = HITS_BACK_FIX_DAMAGE;
        s.criticalRate = SURE;
    } else if (behaviour == NEVER_ATTACKS) {
        // Even after the division by 100 below, this wait is far longer than a fight.
        s.atkSpeed = std::numeric_limits<float>::max();
    }

    s.atkSpeed = s.atkSpeed / 100.0f;
    s.reflectDamageRate = s.reflectDamageRate / 10000.0f;
    s.autoHealHpInterval = s.autoHealHpInterval / 100.0f;
    // Unlike an ordinary enemy's, the rate is the multiplier itself, so the dummy's sure critical
    // lands for exactly its fixed damage.
    s.criticalDamageRate = s.criticalDamageRate / 10000.0f;
    s.drainHpRate = s.drainHpRate / 10000.0f;
    s.poisonAtkRate = 0;
    s.paralysisAtkRate = 0;
    s.blindAtkRate = 0;
    s.silentAtkRate = 0;
    s.panicAtkRate = 0;
    s.slowAtkRate = 0;
    s.undeadAtkRate = 0;
    s.healRate = 1.0f;
    s.atkDamageRate = 1.0f;
    s.impairedDamageRate = 1.0f;

    if (isBoss) {
        // An interval of zero or less would make the rate infinite or negative: take the gentle
        // regeneration instead of none or a runaway one.
        const bool noInterval = !(s.autoHealHpInterval > 0.0f);
        // A raw interval of 1000 is 10 s, so a heal value of 3 makes 0.3 per second and is
        // replaced by 5 per 10 s, exactly the minimum. The level multiplies the value afterwards
        // in either case.
        if (noInterval ||
            static_cast<float>(s.autoHealHpValue) / s.autoHealHpInterval < BOSS_MIN_HEAL_PER_SECOND) {
            s.autoHealHpValue = BOSS_HEAL_VALUE;
            s.autoHealHpInterval = BOSS_HEAL_INTERVAL;
        }
        s.autoHealHpValue *= level;
    }

    mBaseStatus = s;
    mBaseBuffStatus = BuffStatus();
    if (Define::DEBUG) {
        Log::I(StringFormat("=== Tutorial EnemyStatus id={0}===", data.id));
    }
    SetStatus(false);
}

std::string TutorialEnemyStatus::GetName() { return mIsBoss ? EnemyStatus::GetName() : DUMMY_NAME; }

int TutorialEnemyStatus::GetExp() { return mIsBoss ? BOSS_EXP : DUMMY_EXP; }
