/*
 * Turns a monster row and a level into a fighter's base status, and into the experience it yields.
 * The constructor takes a level curve, multiplies it by race, class and boss factors, weights it
 * with the row's own values and stores the result as mBaseStatus; SetStatus then composes the
 * status used in combat. Race rates take a separate path through mBaseBuffStatus, so they act
 * during composition. The curves use Decimal, and experience is computed on demand from the stored
 * row and level.
 */
#include "model/combat/EnemyStatus.h"

#include "data/MyDatabase.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "model/combat/BattleAction.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// factor scales the level curve before the row's weights apply, while the five rates are added to
// the matching buff rates, so 0.1 means ten points more on that rate.
struct Race {
    Decimal factor;
    float hpRate, strRate, vitRate, hitRate, avoidRate;
};

constexpr Decimal Dec(unsigned mantissa, int scale) { return Decimal::FromParts(mantissa, scale, false); }

// Index race − 1.
const std::array<Race, 16> RACES{{
    {1, 0.0f, 0.03f, 0.03f, 0.0f, 0.0f},
    {Dec(105, 2), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {1, 0.0f, 0.0f, 0.0f, 0.1f, 0.05f},
    {Dec(9, 1), 0.0f, 0.0f, 0.05f, 0.0f, 0.0f},
    {1, 0.1f, -0.1f, 0.0f, 0.0f, 0.0f},
    {Dec(9, 1), 0.0f, 0.0f, 0.0f, 0.2f, 0.2f},
    {Dec(9, 1), 0.0f, 0.1f, 0.0f, 0.0f, 0.0f},
    {Dec(8, 1), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {1, 0.1f, 0.0f, 0.1f, 0.0f, 0.0f},
    {1, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f},
    {Dec(11, 1), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {1, -0.1f, 0.0f, 0.0f, 0.25f, 0.1f},
    {Dec(125, 2), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {Dec(11, 1), 0.0f, 0.0f, 0.1f, 0.0f, 0.0f},
    {Dec(11, 1), 0.0f, 0.1f, 0.0f, 0.0f, 0.0f},
    {Dec(15, 1), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
}};

const Race& RaceOf(int kind) {
    if (kind < EnemyStatus::MIN_RACE || kind > EnemyStatus::MAX_RACE) {
        throw engine::GameError("EnemyStatus: race " + std::to_string(kind) + " is not 1 to 16");
    }
    return RACES[static_cast<size_t>(kind - 1)];
}

// Kept apart from Race::factor because the two differ: kind 10 has factor 1 but yields 1.1 here,
// and kind 4 has factor 0.9 but yields 1.
Decimal ExpRaceFactor(int kind) {
    // Called for its range check alone; without it a bad kind would fall through to the default of
    // 1.
    RaceOf(kind);
    switch (kind) {
    case 8:
        return Dec(8, 1);
    case 10:
    case 11:
    case 14:
    case 15:
        return Dec(11, 1);
    case 13:
        return Dec(125, 2);
    case 16:
        return Dec(15, 1);
    default:
        return 1;
    }
}

constexpr float BOSS_ATK_SPEED_BONUS = 20.0f;
constexpr int BOSS_RESIST_BONUS = 1500;
constexpr float BOSS_MIN_HEAL_PER_SECOND = 0.5f;
constexpr int BOSS_HEAL_VALUE = 5;
constexpr float BOSS_HEAL_INTERVAL = 10.0f;

} // namespace

EnemyStatus::EnemyStatus(const MonsterMasterData& data, int level, bool isBoss, bool isMutationAble) {
    (void)isMutationAble;
    const Race& race = RaceOf(data.kind);
    Decimal v = GetBaseStatusValue(level) * race.factor;
    BuffStatus b;
    b.hpRate += race.hpRate;
    b.strRate += race.strRate;
    b.vitRate += race.vitRate;
    b.hitRate += race.hitRate;
    b.avoidRate += race.avoidRate;

    // Each class step above 1 adds 5 percent: cls 3 gives 1 + 0.05 × 2 = 1.1.
    Decimal w = v * (Decimal(1) + Dec(5, 2) * Decimal(data.cls - 1));
    if (isBoss) {
        w *= Dec(125, 2);
    }

    Status s;
    s.Add(data);
    // Add has brought in the row's own values, which serve as weights below; these five are
    // cleared so that AddValue builds them from nothing.
    s.hp = 0;
    s.str = 0;
    s.vit = 0;
    s.hit = 0;
    s.avoid = 0;

    // HP has an extra multiplier that rises by 0.1 every ten levels: level 25 gives 6 + 2 / 10 =
    // 6.2. For a boss, GetLevelCoef(25) = 3.92 multiplies it further.
    Decimal h =
        Decimal(6) + Decimal(static_cast<int>(std::floor(static_cast<float>(level) / 10.0f))) / Decimal(10);
    if (isBoss) {
        h *= GetLevelCoef(level);
        // Subtracted before the division by 100 below, so it takes 0.2 off the final atkSpeed.
        s.atkSpeed -= BOSS_ATK_SPEED_BONUS;
    }

    const Decimal perWeight = 10000;
    s.AddValue(1, w * (Decimal(data.hp) / perWeight) * h);
    s.AddValue(3, w * Decimal(data.str) / perWeight);
    s.AddValue(4, w * Decimal(data.vit) / perWeight);
    s.AddValue(5, w * Decimal(data.hit) / perWeight);
    s.AddValue(6, w * Decimal(data.avoid) / perWeight);

    s.healRate = 1.0f;
    // The row's integers become the units used in combat: hundredths for times, ten-thousandths
    // for rates. The critical rate is stored as an extra, so 5000 becomes 1.5.
    s.atkSpeed = s.atkSpeed / 100.0f;
    s.reflectDamageRate = s.reflectDamageRate / 10000.0f;
    s.autoHealHpInterval = s.autoHealHpInterval / 100.0f;
    s.drainHpRate = s.drainHpRate / 10000.0f;
    s.criticalDamageRate = (s.criticalDamageRate + 10000.0f) / 10000.0f;
    s.atkDamageRate = 1.0f;
    s.impairedDamageRate = 1.0f;

    if (isBoss) {
        // A zero interval divides to infinity or NaN, neither of which is below the floor.
        const float perSecond = static_cast<float>(s.autoHealHpValue) / s.autoHealHpInterval;
        // Must follow the interval's conversion and precede the level multiplier. A boss healing 3
        // every 10 seconds gives 0.3, below the floor, and is raised to 5 every 10 seconds; at
        // level 20 that becomes 100.
        if (perSecond < BOSS_MIN_HEAL_PER_SECOND) {
            s.autoHealHpValue = BOSS_HEAL_VALUE;
            s.autoHealHpInterval = BOSS_HEAL_INTERVAL;
        }
        s.poisonRes += BOSS_RESIST_BONUS;
        s.paralysisRes += BOSS_RESIST_BONUS;
        s.blindRes += BOSS_RESIST_BONUS;
        s.silentRes += BOSS_RESIST_BONUS;
        s.panicRes += BOSS_RESIST_BONUS;
        s.slowRes += BOSS_RESIST_BONUS;
        s.undeadRes += BOSS_RESIST_BONUS;
    }
    s.autoHealHpValue *= level;

    mBaseStatus = s;
    mBaseBuffStatus = b;
    mMasterData = data;
    mLevel = level;
    if (Define::DEBUG) {
        Log::I(StringFormat("=== Enemy Status id={0}===", data.id));
    }
    // Composition reads mBaseStatus and mBaseBuffStatus, so both have to be stored first.
    SetStatus(false);
}

BattleAction EnemyStatus::GetAtkAction() {
    BattleAction action(this, Referee::ActorId::Enemy, Referee::TargetId::Opp, DamageReason::ATTACK);
    action.SetAttack(mMasterData.animId, false);
    return action;
}

std::shared_ptr<const engine::Sprite> EnemyStatus::GetCharaImage() {
    return ResourceManager::GetEnemyIcon(mMasterData.iconId);
}

std::string EnemyStatus::GetName() {
    TextMasterTable* table = &MyDatabase::Require<TextMasterTable>();
    std::optional<TextMasterData> text = table->SelectFromPrimaryKey(mMasterData.nameId);
    if (!text) {
        throw engine::GameError("EnemyStatus: no text " + std::to_string(mMasterData.nameId));
    }
    return TextManager::Get(text->define);
}

// The class factor counts from zero here, unlike the constructor's: cls 3 gives 1.15. The boss
// factor follows the row's bossFlg, not the constructor's isBoss argument.
int EnemyStatus::GetExp() {
    Decimal e = GetBaseExp(mLevel, mMasterData.exp);
    e *= ExpRaceFactor(mMasterData.kind);
    e *= Decimal(1) + Dec(5, 2) * Decimal(mMasterData.cls);
    if (mMasterData.bossFlg != 0) {
        e *= GetLevelCoef(mLevel);
    }
    const Decimal up = Decimal::Ceiling(e);
    if (up > Decimal(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return up.ToInt32();
}

// A linear part, 47 × level − 5, plus a compounding part divided by 75. Level 1 skips the loop and
// gives 42; level 2 gives 89, since 1.1485 / 75 rounds to 0.
Decimal EnemyStatus::GetBaseStatusValue(int level) {
    Decimal s = 1;
    Decimal c = 1;
    const Decimal floor = Dec(5, 3);
    const Decimal decay = Dec(99, 2);
    const Decimal growth = Dec(15, 2);
    for (int i = 0; i < level - 1; ++i) {
        // c stops shrinking once it is no longer above 0.005, so growth settles near 0.075 percent
        // per level instead of dying out.
        if (c > floor) {
            c *= decay;
        }
        s += s * c * growth;
    }
    return Decimal(47 * level - 5) + Decimal::Round(s / Decimal(75));
}

// Three joined slopes: level 1 gives 2, level 100 gives 9.92, level 101 gives 10.01, level 1000
// gives 19 and level 1001 gives 20.
Decimal EnemyStatus::GetLevelCoef(int level) {
    if (level <= 100) {
        return Decimal(2) + Decimal(level - 1) / Dec(125, 1);
    }
    if (level <= 1000) {
        return Decimal(10) + Decimal(level - 100) / Decimal(100);
    }
    return Decimal(level - 1) / Decimal(50);
}

// Same compounding as GetBaseStatusValue but seeded with baseExp and with a higher floor. For
// baseExp 1000, level 1 gives 2 + 2 = 4; level 2 grows b to 1148.5 and gives 4 + 2 = 6.
int EnemyStatus::GetBaseExp(int level, int baseExp) {
    Decimal b = baseExp;
    Decimal c = 1;
    const Decimal floor = Dec(14, 3);
    const Decimal decay = Dec(99, 2);
    const Decimal growth = Dec(15, 2);
    for (int i = 0; i < level - 1; ++i) {
        if (c > floor) {
            c *= decay;
        }
        b += b * c * growth;
    }
    const Decimal result = Decimal(2) * Decimal(level) + Decimal::Round(b / Decimal(500));
    if (result > Decimal(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return result.ToInt32();
}
