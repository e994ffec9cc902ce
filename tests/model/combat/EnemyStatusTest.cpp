/*
 * Checks how monster data and a level turn into an enemy's combat values, experience and attack
 * action, and how a skill carrier borrows part of its actor's status. The level curves are tested
 * alone first, because the later expectations build on them: 465 at level 10 is the base of most
 * worked numbers. The build tests then add race, class and boss factors, and the rounding at each
 * step is part of what they pin down. Expected values are written as literals, so a change to a
 * factor shows up as a failed number.
 */
#include "model/combat/EnemyStatus.h"

#include "engine/core/GameError.h"
#include "model/combat/BattleAction.h"
#include "model/combat/SkillStatus.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

MonsterMasterData Monster(int kind, int cls) {
    MonsterMasterData data;
    data.id = 31;
    data.animId = 12;
    data.kind = kind;
    data.cls = cls;
    // The raw units differ by field. For hp, str, vit and hit 10000 means 100 %, so vit 5000 is
    // half the base value; atkSpeed 150 and the interval 500 are in hundredths, giving 1.5 and 5
    // seconds.
    data.hp = 10000;
    data.str = 10000;
    data.vit = 5000;
    data.hit = 2000;
    data.avoid = 0;
    data.atkSpeed = 150;
    data.atkNum = 1;
    data.criticalRate = 100;
    data.criticalDamageRate = 5000;
    data.reflectDamageRate = 1500;
    data.drainHpRate = 2000;
    data.autoHealHpValue = 1;
    data.autoHealHpInterval = 500;
    data.exp = 100;
    return data;
}

// Builds an exact decimal from digits and scale, so Dec(272, 2) is 2.72 and can be compared with
// EXPECT_EQ without a float tolerance.
Decimal Dec(unsigned mantissa, int scale) { return Decimal::FromParts(mantissa, scale, false); }

TEST(EnemyCurves, BaseStatusValue) {
    const std::vector<std::pair<int, int>> cases{{1, 42}, {2, 89}, {10, 465}, {50, 2348}, {100, 4794}};
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(EnemyStatus::GetBaseStatusValue(level), Decimal(expected)) << "level " << level;
    }
}

TEST(EnemyCurves, LevelCoefficient) {
    // The cases sit on both sides of the bends. Up to level 100 the values grow by 0.08 a level (2
    // + 9 × 0.08 = 2.72), from 101 to 1000 by 0.01 (10.01 + 899 × 0.01 = 19).
    const std::vector<std::pair<int, Decimal>> cases{
        {1, 2},     {10, Dec(272, 2)}, {100, Dec(992, 2)}, {101, Dec(1001, 2)},
        {1000, 19}, {1001, 20},        {2001, 40}};
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(EnemyStatus::GetLevelCoef(level), expected) << "level " << level;
    }
}

TEST(EnemyCurves, BaseExperience) {
    const std::vector<std::pair<int, int>> cases{{1, 2}, {10, 21}, {100, 1686}};
    for (const auto& [level, expected] : cases) {
        EXPECT_EQ(EnemyStatus::GetBaseExp(level, 100), expected) << "level " << level;
    }
}

TEST(EnemyStatusBuild, LevelTenRaceOneClassOne) {
    EnemyStatus enemy(Monster(1, 1), 10, false, true);
    const Status s = enemy.GetStatus();
    EXPECT_EQ(s.hp, 2836); // 465 × 6.1, cut toward zero
    EXPECT_EQ(s.str, 479); // ceil(1.03 × 465)
    EXPECT_EQ(s.vit, 239); // 232.5 cut to 232, then ceil(1.03 × 232)
    EXPECT_EQ(s.hit, 93);
    EXPECT_EQ(s.avoid, 0);
    EXPECT_FLOAT_EQ(s.atkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(s.reflectDamageRate, 0.15f);
    EXPECT_FLOAT_EQ(s.drainHpRate, 0.2f);
    // The raw 5000 is a bonus on top of 1, unlike the reflect and drain rates above, which are
    // taken as they are: 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(s.criticalDamageRate, 1.5f);
    EXPECT_FLOAT_EQ(s.autoHealHpInterval, 5.0f);
    // The raw value 1 is multiplied by the level, 10.
    EXPECT_EQ(s.autoHealHpValue, 10);
    EXPECT_FLOAT_EQ(s.healRate, 1.0f);
    EXPECT_FLOAT_EQ(s.atkDamageRate, 1.0f);
    EXPECT_FLOAT_EQ(s.impairedDamageRate, 1.0f);
    EXPECT_EQ(s.poisonRes, 0);
    // The constructor sets the maximum only; current HP stays 0 until BattleStart fills it.
    EXPECT_EQ(enemy.GetNowHp(), 0);
    enemy.BattleStart();
    EXPECT_EQ(enemy.GetNowHp(), 2836);

    BattleAction action = enemy.GetAtkAction();
    EXPECT_EQ(action.GetActorId(), Referee::ActorId::Enemy);
    EXPECT_EQ(action.GetTargetId(), Referee::TargetId::Opp);
    EXPECT_EQ(action.GetActor(), &enemy);
    EXPECT_TRUE(action.IsAttack());
    EXPECT_FALSE(action.IsForcedHit());
    EXPECT_TRUE(action.IsFirstAttack());
    EXPECT_EQ(action.GetAnimationId(), 12);
    EXPECT_EQ(action.GetDamageReason(), DamageReason::ATTACK);
}

TEST(EnemyStatusBuild, SameMonsterAsTheBoss) {
    EnemyStatus enemy(Monster(1, 1), 10, true, false);
    const Status s = enemy.GetStatus();
    // W = 581.25, H = 6.1 × 2.72 = 16.592: 581.25 × 16.592 = 9644.1
    EXPECT_EQ(s.hp, 9644);
    EXPECT_EQ(s.str, 599); // 581 → ceil(1.03 × 581)
    // The same raw 150 gives 1.5 for the ordinary enemy above.
    EXPECT_FLOAT_EQ(s.atkSpeed, 1.3f);
    EXPECT_EQ(s.poisonRes, 1500);
    EXPECT_EQ(s.paralysisRes, 1500);
    EXPECT_EQ(s.blindRes, 1500);
    EXPECT_EQ(s.silentRes, 1500);
    EXPECT_EQ(s.panicRes, 1500);
    EXPECT_EQ(s.slowRes, 1500);
    EXPECT_EQ(s.undeadRes, 1500);
    // 1 point per 5 seconds is below half a point a second: 5 per 10 seconds, times the level.
    EXPECT_EQ(s.autoHealHpValue, 50);
    EXPECT_FLOAT_EQ(s.autoHealHpInterval, 10.0f);
}

TEST(EnemyStatusBuild, BossRegenerationFloor) {
    struct Case {
        int value, interval;
        int expectedValue;
        float expectedInterval;
    };
    const std::vector<Case> cases{
        {1, 500, 5 * 3, 10.0f},                   // 0.2 a second
        {5, 1000, 5 * 3, 10.0f},                  // 0.5 stays: not below the floor
        {3, 200, 3 * 3, 2.0f},   {0, 0, 0, 1.0f}, // no interval: no boost and no error; the clamp makes it 1
        {4, 0, 4 * 3, 1.0f},
    };
    for (const Case& c : cases) {
        MonsterMasterData data = Monster(2, 1);
        data.autoHealHpValue = c.value;
        data.autoHealHpInterval = static_cast<float>(c.interval);
        // Level 3 shows that the floor is applied before the level. 1 per 5 seconds is raised to 5
        // per 10 and then tripled to 15; multiplied first, it would be 3 per 5 seconds, or 0.6 a
        // second, and would escape the floor.
        EnemyStatus enemy(data, 3, true, false);
        EXPECT_EQ(enemy.GetStatus().autoHealHpValue, c.expectedValue) << c.value << "/" << c.interval;
        EXPECT_FLOAT_EQ(enemy.GetStatus().autoHealHpInterval, c.expectedInterval)
            << c.value << "/" << c.interval;
    }
}

TEST(EnemyStatusBuild, RaceAndClassFactors) {
    struct Case {
        int kind, cls;
        int hp, str, vit, hit;
    };
    // Level 10: V = 465; each base value is cut toward zero before the race's rate rounds it up.
    const std::vector<Case> cases{
        {2, 1, 2978, 488, 244, 97},   // W = 488.25
        {5, 1, 3120, 419, 232, 93},   // hp +10 %, str −10 %
        {6, 3, 2808, 460, 230, 111},  // W = 465 × 0.9 × 1.1 = 460.35; hit 92 × 1.2
        {12, 1, 2553, 465, 232, 117}, // hp −10 %, hit 93 × 1.25
        {16, 2, 4467, 732, 366, 146}, // W = 465 × 1.5 × 1.05 = 732.375
    };
    // For status values class 1 changes nothing, class 2 gives 1.05 and class 3 gives 1.1. The two
    // roundings matter: race 6 has 92.07 hit, cut to 92, and 92 × 1.2 = 110.4 is then raised to
    // 111.
    for (const Case& c : cases) {
        EnemyStatus enemy(Monster(c.kind, c.cls), 10, false, false);
        const Status s = enemy.GetStatus();
        EXPECT_EQ(s.hp, c.hp) << "race " << c.kind;
        EXPECT_EQ(s.str, c.str) << "race " << c.kind;
        EXPECT_EQ(s.vit, c.vit) << "race " << c.kind;
        EXPECT_EQ(s.hit, c.hit) << "race " << c.kind;
    }
}

TEST(EnemyStatusBuild, RaceOutsideTheTableIsAnError) {
    // 0 and 17 lie just outside the valid races 1 to 16, and the constructor itself throws.
    EXPECT_THROW(EnemyStatus(Monster(0, 1), 10, false, false), engine::GameError);
    EXPECT_THROW(EnemyStatus(Monster(17, 1), 10, false, false), engine::GameError);
}

TEST(EnemyExperience, RaceClassAndBossFlag) {
    struct Case {
        int kind, cls, bossFlg, level;
        int expected;
    };
    const std::vector<Case> cases{
        {1, 1, 0, 10, 23},     // 21 × 1.05 = 22.05
        {8, 1, 0, 10, 18},     // 21 × 0.8 × 1.05 = 17.64
        {13, 2, 0, 10, 29},    // 21 × 1.25 × 1.1 = 28.875
        {16, 0, 0, 1, 3},      // 2 × 1.5
        {1, 1, 1, 10, 60},     // 22.05 × 2.72 = 59.976
        {1, 1, 1, 100, 17562}, // 1686 × 1.05 × 9.92 = 17561.376
    };
    // Class counts one step higher than for status values: class 0 changes nothing, class 1
    // already gives 1.05 and class 2 gives 1.1. The product is rounded up once at the end, so
    // 17.64 becomes 18 while an exact 3 stays 3.
    for (const Case& c : cases) {
        MonsterMasterData data = Monster(c.kind, c.cls);
        // The experience bonus follows this flag in the data, not the constructor's boss argument,
        // which stays false here. Its factor is the level coefficient, 2.72 at level 10 and 9.92
        // at level 100.
        data.bossFlg = c.bossFlg;
        EnemyStatus enemy(data, c.level, false, false);
        EXPECT_EQ(enemy.GetExp(), c.expected) << "race " << c.kind << " level " << c.level;
    }
}

TEST(EnemyExperience, SaturatesAtTheLargest32BitValue) {
    MonsterMasterData data = Monster(16, 20);
    data.bossFlg = 1;
    data.exp = std::numeric_limits<int>::max();
    EnemyStatus enemy(data, 100, false, false);
    // The base value already reaches the limit. The race, class and boss factors would push it
    // further, so the next check needs a second clamp after them.
    EXPECT_EQ(EnemyStatus::GetBaseExp(100, data.exp), std::numeric_limits<int>::max());
    EXPECT_EQ(enemy.GetExp(), std::numeric_limits<int>::max());
}

TEST(SkillCarrier, FixedPowerAndBorrowedHitValues) {
    Status actor;
    actor.hp = 500;
    actor.str = 300;
    actor.hit = 77;
    actor.criticalRate = 1200;
    actor.criticalDamageRate = 2.5f;
    // HP, strength and poison rate are set to nonzero values so that the zeros expected below
    // prove they are not carried over.
    actor.poisonAtkRate = 9000;
    SkillStatus carrier(actor, Dec(127, 1), 3);
    const Status s = carrier.GetStatus();
    // The power 12.7 is cut to 12.
    EXPECT_EQ(s.fixDamage, 12);
    EXPECT_EQ(s.hit, 77);
    EXPECT_EQ(s.criticalRate, 1200);
    EXPECT_FLOAT_EQ(s.criticalDamageRate, 2.5f);
    EXPECT_EQ(s.str, 0);
    EXPECT_EQ(s.hp, 0);
    EXPECT_EQ(s.poisonAtkRate, 0);
    EXPECT_EQ(carrier.GetAtkNum(), 3);
    EXPECT_FALSE(carrier.IsAlive());
    // A carrier only transports values for a skill: it cannot attack by itself and has no image,
    // and both calls throw instead of returning something empty.
    EXPECT_THROW(carrier.GetAtkAction(), engine::GameError);
    EXPECT_THROW(carrier.GetCharaImage(), engine::GameError);

    // The cut goes toward zero for negative power too: -12.7 becomes -12, where rounding down
    // would give -13. An attack count of 0 is raised to 1.
    SkillStatus negative(actor, Decimal::FromParts(127, 1, true), 0);
    EXPECT_EQ(negative.GetStatus().fixDamage, -12);
    EXPECT_EQ(negative.GetAtkNum(), 1);
}

} // namespace
