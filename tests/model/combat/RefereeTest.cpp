/*
 * Resolves whole combat actions between two fighters while a script supplies the random draws. A
 * test pushes the draws it expects, posts an action to the referee, and then compares the lines
 * recorded by the two views and the HP, MP and states left over. IsExhausted shows that no
 * scripted draw was left unused, so the number and order of draws are tested along with the
 * results. A draw succeeds when it is below its rate, which is why many scripts sit exactly on a
 * boundary. Adding, dropping or moving a draw in the combat code shifts the meaning of the ones
 * after it.
 */
#include "model/combat/Referee.h"

#include "model/combat/BattleAction.h"
#include "model/combat/RefereeEventListener.h"
#include "model/combat/SkillStatus.h"
#include "model/combat/StatusManager.h"
#include "tests/model/combat/CombatFixture.h"

#include <string>
#include <vector>

namespace combattest {
namespace {

using Lines = std::vector<std::string>;

constexpr int MISS = 9999; // a draw that passes no per-10000 check with a rate below 10000
// The lowest draw passes a check with a positive rate, but not one with rate 0, because 0 is not
// below 0.
constexpr int HIT = 0;

struct Outcome : RefereeEventListener {
    void OnPartyGameover() override { ++party; }
    void OnEnemyGameover() override { ++enemy; }
    int party = 0;
    int enemy = 0;
};

// Connects two fighters and an outcome counter to the shared referee. The referee is given
// pointers to members of this fixture, so TearDown has to clear all three before the members are
// destroyed.
class ResolutionTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Referee& referee = Referee::Instance();
        referee.SetListener(&mOutcome);
        referee.SetPartyActor(&mPlayer);
        referee.SetEnemyActor(&mEnemy);
    }
    void TearDown() override {
        Referee::Instance().SetListener(nullptr);
        Referee::Instance().SetPartyActor(nullptr);
        Referee::Instance().SetEnemyActor(nullptr);
        CombatFixture::TearDown();
    }
    // Base values go in before Attach, and the tests then use the fighters without composing the
    // status themselves. The enemy needs its values here too, since most tests read its HP
    // straight after the action.
    void Start(const Status& player, const Status& enemy) {
        mPlayer.Base(player);
        mEnemy.Base(enemy);
        Attach(mPlayer, mPlayerView);
        Attach(mEnemy, mEnemyView);
    }

    TestFighter mPlayer{Referee::ActorId::Party};
    TestFighter mEnemy{Referee::ActorId::Enemy};
    RecordingNotice mPlayerView;
    RecordingNotice mEnemyView;
    Outcome mOutcome;
};

// Follows one attack through all its stages. Player HP goes 100 − 40 + 26 drained − 6 reflected =
// 80, enemy HP 200 − 52 = 148, and enemy MP 50 − 30 + 26 = 46.
TEST_F(ResolutionTest, NormalAttackDrawsInTheFixedOrder) {
    Status player = Plain(100, 30, 10);
    player.criticalRate = 300;
    player.drainHpRate = 0.5f;
    player.poisonAtkRate = 5000;
    player.slowAtkRate = 10000;
    Status enemy = Plain(200, 10, 10);
    enemy.counterRate = 1000;
    enemy.poisonRes = 3000;
    enemy.slowRes = 500;
    enemy.exchangeDamageToMpRate = 0.5f;
    enemy.reflectDamageRate = 0.1f;
    Start(player, enemy);
    // Both sides are lowered first so that the drain and the MP conversion have room to show in
    // full below the maximum.
    mPlayer.DamageHp(40);
    mEnemy.DamageMp(30);

    Script({
        1000, // counter: not below 1000
        1999, // evasion 10 against 10 is 2000: evaded
    });
    // Evasion ends the action at once: two draws are used and neither drain, states nor reflection
    // follow.
    BattleAction action = mPlayer.GetAtkAction();
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemyView.Take(), (Lines{"Avoid"}));

    Script({
        1000, 2000, // no counter, not evaded
        299,        // critical: below 300
        1, 20, 20,  // damage: +1, variability 0
        // (30 − 5 + 1) × 2 = 52; drain ceil(26) to the player, who is alive
        4999, 3000, 4,      // poison lands (not resisted at exactly the resistance), 4 + 3 seconds
        HIT, HIT, HIT, HIT, // paralysis, blind, silence, panic: rate 0 never lands
        HIT, 499,           // slow: lands, resisted below 500
        MISS,               // undead
        // MP conversion ceil(26); reflection ceil(5.2) = 6 back to the player:
        2000,                                     // the player's evasion of it: 10 against 10, not evaded
        MISS, MISS, MISS, MISS, MISS, MISS, MISS, // the reflection's seven tries, all rate 0
        100, 9999,                                // the action's own state: invoked below 5000, resistance 0
    });
    action = mPlayer.GetAtkAction();
    // The amount is 1 with one decimal place, 0.1, which lifts the enemy's maximum from 200 to
    // 220. Its 8 seconds are exact, whereas the poison from the attack gets a drawn length.
    action.SetAddStateInfo(STATE_HP_BUFF, 5000, 251, Decimal::FromParts(1, 1, false), 8);
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 9 52 crit ATTACK", "AddState 2 ATTACK",
                                        "HealMp 26 DAMAGE_CONVERSION", "AddState 20 SKILL"}));
    EXPECT_EQ(mPlayerView.Take(), (Lines{"HealHp 26 DRAIN", "DamageHp 0 6 REFLECTION"}));
    EXPECT_EQ(mEnemy.GetNowHp(), 148);
    EXPECT_EQ(mEnemy.GetNowMp(), 46);
    EXPECT_EQ(mEnemy.GetMaxHp(), 220);
    EXPECT_EQ(mPlayer.GetNowHp(), 80);
    ASSERT_EQ(mEnemy.GetTmpBuffStatusList().size(), 2u);
    // The poison was added first and lasts 4 + 3 = 7 seconds. The action's own state comes after
    // it because it is tried last.
    EXPECT_EQ(mEnemy.GetTmpBuffStatusList()[0]->GetRemainingTimeInt(), 7);
    EXPECT_EQ(mEnemy.GetTmpBuffStatusList()[1]->GetRemainingTimeInt(), 8);
    EXPECT_EQ(mOutcome.enemy + mOutcome.party, 0);
}

TEST_F(ResolutionTest, CounterAnswersTheFirstAttackAndEndsIt) {
    Status player = Plain(100, 30, 10);
    // At 10000 even a draw of 9999 would land, so a poison on the enemy would show if the
    // countered attack still tried its states.
    player.poisonAtkRate = 10000;
    Status enemy = Plain(200, 20, 10);
    enemy.counterRate = 7000; // held at 5000
    Start(player, enemy);
    // The counter is an attack in its own right with its own evasion, damage and state draws, but
    // it cannot be countered again, so no counter draw appears for it.
    Script({
        4999, // countered
        2000, // the counter is not evaded by the player
        1,
        20,
        20, // the counter's damage: 20 − 5 + 1 = 16; no critical draw for a second attack
        MISS,
        MISS,
        MISS,
        MISS,
        MISS,
        MISS,
        MISS,
    });
    BattleAction action = mPlayer.GetAtkAction();
    // This state would be invoked on any draw. The exhausted script and the single "Counter" line
    // show that it is never tried once the attack has been answered.
    action.SetAddStateInfo(STATE_HP_BUFF, 10000, 251, 1, 5);
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemyView.Take(), (Lines{"Counter"}));
    EXPECT_EQ(mPlayerView.Take(), (Lines{"DamageHp 9 16 COUNTER"}));
    EXPECT_EQ(mEnemy.GetNowHp(), 200);
}

// Blindness replaces the evasion rate that hit and avoid would give with a flat 7500, so the
// attacker's huge hit value is of no help.
TEST_F(ResolutionTest, BlindAttackerMissesBelowSevenThousandFiveHundred) {
    Status player = Plain(100, 30, 10);
    player.hit = 100000; // would make a normal evasion 1 %
    Start(player, Plain(200));
    mPlayer.AddBuff(State(mPlayer, StatusManager::STATE_ID_BLIND, -1), AddStateReason::SYSTEM);
    // The counter draw is made even though the enemy's counter rate is 0, so a script for an
    // ordinary first attack has to begin with it.
    Script({MISS, 7499});
    BattleAction action = mPlayer.GetAtkAction();
    Referee::PostAction(action);
    EXPECT_EQ(mEnemyView.Take(), (Lines{"Avoid"}));
    // The same action can be posted again. The draw of 7500 is no longer below the limit, and the
    // hit does 30 − 5 + 0 = 25.
    Script({MISS, 7500, MISS, 0, 20, 20, MISS, MISS, MISS, MISS, MISS, MISS, MISS});
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 9 25 ATTACK"}));
}

TEST_F(ResolutionTest, ForcedHitIsNeverCounteredOrEvadedButCanBeCritical) {
    Status enemy = Plain(200);
    enemy.counterRate = 5000;
    // Against the player's hit this would push ordinary evasion up to its ceiling of 9900.
    enemy.avoid = 100000;
    Start(Plain(100, 30, 10), enemy);
    // The first draw belongs to the critical check. If a counter were still drawn, this 0 would be
    // below 5000 and the enemy would answer the attack.
    Script({0, 0, 20, 20, MISS, MISS, MISS, MISS, MISS, MISS, MISS});
    BattleAction action = mPlayer.GetAtkAction();
    action.SetAttack(3, true);
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    // critical chance 0: draw 0 is not below 0
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 3 25 ATTACK"}));
}

TEST_F(ResolutionTest, WeakHitWithoutFixedDamageIsInvalidAndEndsTheAction) {
    Status player = Plain(100, 10, 10);
    // Drain, poison, reflection and the action's own state are all set to certain or full
    // strength, so any stage that ran after the invalid hit would leave a line or a state behind.
    player.drainHpRate = 1.0f;
    player.poisonAtkRate = 10000;
    Status enemy = Plain(200, 10, 25);
    enemy.reflectDamageRate = 1.0f;
    Start(player, enemy);
    Script({MISS, MISS, MISS, 0, 0, 40}); // 10 − 12.5 → 0, + 0, variability 0
    BattleAction action = mPlayer.GetAtkAction();
    action.SetAddStateInfo(STATE_HP_BUFF, 10000, 251, 1, 5);
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 9 0 ATTACK"}));
    EXPECT_TRUE(mPlayerView.Take().empty());
    EXPECT_TRUE(mEnemy.GetTmpBuffStatusList().empty());

    // With the +1 draw the same hit does 1 damage and goes on.
    mPlayer.Base(Plain(100, 10, 10)).SetStatus(false);
    // Fresh plain values clear the drain, poison and reflection rates from before, so the seven
    // tries in the next script all fail and nothing else is drawn.
    mEnemy.Base(Plain(200, 10, 25)).SetStatus(false);
    Script({MISS, MISS, MISS, 1, 20, 20, MISS, MISS, MISS, MISS, MISS, MISS, MISS});
    // Taking a new action also drops the added state, which would otherwise need two more draws.
    action = mPlayer.GetAtkAction();
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 9 1 ATTACK"}));
}

// Checks CalcDamage alone, without counter, evasion or state draws. Strength less half the defence
// plus the 0 or 1 draw comes first, then the fixed damage, and a critical doubles the sum: (20 − 5
// + 5) × 2 = 40. Rates and variability multiply that, and the result is rounded up.
TEST_F(ResolutionTest, DamageArithmetic) {
    struct Case {
        const char* name;
        int str, vit, fixDamage;
        float atkDamageRate, impaired;
        bool undead, critical;
        // The first draw is added to the damage. The other two count from 20, and half their sum
        // is the variability in percent: 40 and 40 give (20 + 20) / 2 = 20, so 25 becomes 30. With
        // no strength nothing is drawn at all.
        std::vector<int> damageDraws;
        int expected;
    };
    const std::vector<Case> cases{
        {"plain", 30, 10, 0, 1.0f, 1.0f, false, false, {1, 20, 20}, 26},
        {"half defence", 30, 11, 0, 1.0f, 1.0f, false, false, {0, 20, 20}, 25}, // 24.5 → up
        {"variability +20", 30, 10, 0, 1.0f, 1.0f, false, false, {0, 40, 40}, 30},
        {"variability halves to even",
         30,
         10,
         0,
         1.0f,
         1.0f,
         false,
         false,
         {0, 20, 21},
         25},                                                                          // (0 + 1) / 2 → 0
        {"variability odd sum", 30, 10, 0, 1.0f, 1.0f, false, false, {0, 20, 23}, 26}, // 3 / 2 → 2: 25 × 1.02
        {"critical after fixed", 20, 10, 5, 1.0f, 1.0f, false, true, {0, 20, 20}, 40},
        {"attack rate", 30, 10, 0, 1.5f, 1.0f, false, false, {0, 20, 20}, 38},      // 37.5
        {"undead takes more", 30, 10, 0, 1.0f, 1.0f, true, false, {0, 20, 20}, 29}, // 25 × 1.15 = 28.75
        {"impaired floor", 30, 10, 0, 1.0f, 0.1f, false, false, {0, 20, 20}, 8},    // 25 × 0.3 = 7.5
        {"no strength: only fixed", 0, 10, 7, 1.0f, 1.0f, false, false, {}, 7},
    };
    for (const Case& c : cases) {
        TestFighter attacker;
        Status a = Plain(100, c.str, 10);
        a.fixDamage = c.fixDamage;
        a.atkDamageRate = c.atkDamageRate;
        attacker.Base(a).SetStatus(true);
        TestFighter receiver;
        RecordingNotice view;
        Status m = Plain(100, 10, c.vit);
        m.impairedDamageRate = c.impaired;
        receiver.Base(m);
        Attach(receiver, view);
        if (c.undead) {
            receiver.AddBuff(State(receiver, StatusManager::STATE_ID_UNDEAD, -1), AddStateReason::SYSTEM);
        }
        for (int draw : c.damageDraws)
            mScript->Push(draw);
        // Starts as true so that the check below proves CalcDamage wrote the flag itself.
        bool invalid = true;
        EXPECT_EQ(receiver.CalcDamage(receiver.GetStatus(), attacker.GetStatus(), c.critical, invalid),
                  c.expected)
            << c.name;
        EXPECT_FALSE(invalid) << c.name;
        EXPECT_TRUE(mScript->IsExhausted()) << c.name;
    }
}

// With strength 0 the total is the fixed −50, and no damage draws are made. It is reported as 0
// instead of being applied as a heal.
TEST_F(ResolutionTest, NegativeTotalIsInvalidAndNeverHeals) {
    Status player = Plain(100, 0, 10);
    player.fixDamage = -50;
    Start(player, Plain(200));
    // At full HP a wrong heal would be hidden by the maximum. From 100 it would show as 150.
    mEnemy.DamageHp(100);
    Script({MISS, MISS, MISS});
    BattleAction action = mPlayer.GetAtkAction();
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 9 0 ATTACK"}));
    EXPECT_EQ(mEnemy.GetNowHp(), 100);
}

TEST_F(ResolutionTest, DrainFollowsFirstAttacksOnlyAndAlsoAKillingBlow) {
    Status player = Plain(100, 30, 10);
    player.drainHpRate = 0.5f;
    player.drainMpRate = 0.1f;
    Start(player, Plain(20));
    mPlayer.DamageHp(50);
    mPlayer.DamageMp(50);

    Script({MISS, 1, 20, 20, MISS, MISS, MISS, MISS, MISS, MISS, MISS}); // no counter or critical draw
    BattleAction second = mPlayer.GetAtkAction();
    second.SetSecondAttack();
    // Passing true refills current HP to the new maximum. Left at 20, the enemy would fall to the
    // 26 damage that follows.
    mEnemy.Base(Plain(200)).SetStatus(true);
    Referee::PostAction(second);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_TRUE(mPlayerView.Take().empty());
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 9 26 ATTACK"}));

    // The enemy has 200 − 26 = 174, so this leaves 14 and the next 26 kill. Drain still pays
    // ceil(13) HP and ceil(2.6) = 3 MP, but the script ends at the damage because no states are
    // tried on the dead.
    mEnemy.DamageHp(160);
    Script({MISS, MISS, MISS, 1, 20, 20});
    BattleAction first = mPlayer.GetAtkAction();
    Referee::PostAction(first);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mPlayerView.Take(), (Lines{"HealHp 13 DRAIN", "HealMp 3 DRAIN"}));
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 9 26 ATTACK", "Dead 26 ATTACK"}));
    EXPECT_EQ(mOutcome.enemy, 1);
}

// Two draws decide an added state: it is invoked below 6000 and then resisted below 4000. A failed
// first draw makes no second one, and an action without an attack draws no counter or evasion.
TEST_F(ResolutionTest, AddedStateIsResistedBelowTheResistance) {
    Status enemy = Plain(200);
    enemy.slowRes = 4000;
    Start(Plain(100), enemy);
    BattleAction buff(&mPlayer, Referee::ActorId::Party, Referee::TargetId::Opp, DamageReason::SKILL);
    buff.SetAddStateInfo(StatusManager::STATE_ID_SLOW, 6000, 257, Decimal::FromParts(8, 1, false), 5);
    Script({6000});
    Referee::PostAction(buff);
    Script({5999, 3999});
    Referee::PostAction(buff);
    EXPECT_TRUE(mEnemy.GetTmpBuffStatusList().empty());
    Script({5999, 4000});
    Referee::PostAction(buff);
    EXPECT_TRUE(mScript->IsExhausted());
    // Three posts leave one line, since a state that fails or is resisted is not reported. The
    // amount of 0.8 takes the attack speed from 1 to 1.8.
    EXPECT_EQ(mEnemyView.Take(), (Lines{"AddState 62 SKILL"}));
    EXPECT_FLOAT_EQ(mEnemy.GetStatus().atkSpeed, 1.8f);
}

TEST_F(ResolutionTest, HealActionIsRepeatedAndTriesItsStateEachTime) {
    Status player = Plain(100);
    player.atkNum = 2;
    Start(player, Plain(200));
    mPlayer.DamageHp(60);
    BattleAction heal(&mPlayer, Referee::ActorId::Party, Referee::TargetId::Self, HealReason::SKILL);
    heal.SetHeal(10, 0);
    heal.SetAddStateInfo(STATE_REGENERATION, 5000, 251, Decimal::FromParts(1, 2, false), 5);
    // The first repetition's 9999 does not invoke the state. In the second, 0 invokes it and 9999
    // gets past a resistance of 0. The heals themselves draw nothing.
    Script({MISS, 0, MISS});
    Referee::PostAction(heal);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mPlayerView.Take(), (Lines{"HealHp 10 SKILL", "HealHp 10 SKILL", "AddState 21 SKILL"}));
}

// The base rate is 2000. Each whole multiple of avoid in hit beyond the first takes off 400, so
// 250 against 100 gives 1600, while an excess of avoid adds 800 times the ratio less 1. Results
// are held between 100 and 9900. When one side is zero or negative the limit that favours the
// other applies, and when both are the rate stays 2000.
TEST_F(ResolutionTest, JudgeAvoidRates) {
    struct Case {
        int hit, avoid, rate;
    };
    const std::vector<Case> cases{
        {100, 100, 2000}, {199, 100, 2000}, {200, 100, 1600}, {250, 100, 1600},
        {300, 100, 1200}, {100, 150, 2400}, {1, 1000, 9900},  {1000, 1, 100},
        {100, 0, 100},    {100, -5, 100},   {0, 100, 9900},   {-3, 100, 9900},
        {0, 0, 2000},     {-1, -1, 2000},   {-1, 0, 2000},    {5, 7, 2320}, // 1.4 − 1 = 0.4, × 800 = 320
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusManager::GetAvoidRate(c.hit, c.avoid), c.rate) << c.hit << " against " << c.avoid;
        // Tests both sides of the boundary: one below the rate evades and the rate itself does
        // not.
        mScript->Push(c.rate - 1).Push(c.rate);
        EXPECT_TRUE(StatusManager::JudgeAvoid(c.hit, c.avoid)) << c.hit << " against " << c.avoid;
        EXPECT_FALSE(StatusManager::JudgeAvoid(c.hit, c.avoid)) << c.hit << " against " << c.avoid;
    }
    EXPECT_TRUE(mScript->IsExhausted());
}

TEST_F(ResolutionTest, ThreeHitActionThatKillsWithTheFirstReportsOnce) {
    Status player = Plain(100, 30, 10);
    player.atkNum = 3;
    Start(player, Plain(20));
    // Six draws are enough for all three repetitions: the first does 26 to an enemy with 20 HP,
    // and its death stops both the state tries and the remaining hits.
    Script({MISS, MISS, MISS, 1, 20, 20});
    BattleAction action = mPlayer.GetAtkAction();
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mOutcome.enemy, 1);
    EXPECT_EQ(mOutcome.party, 0);
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 9 26 ATTACK", "Dead 26 ATTACK"}));

    // The fight is decided: later actions still resolve but report nothing.
    Script({MISS, MISS, MISS, 1, 20, 20, MISS, MISS, MISS, MISS, MISS, MISS, MISS});
    BattleAction answer = mEnemy.GetAtkAction();
    // Refilling HP puts the enemy back on its feet before its own action is posted.
    mEnemy.Base(Plain(20)).SetStatus(true);
    Referee::PostAction(answer);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mOutcome.enemy + mOutcome.party, 1);
}

TEST_F(ResolutionTest, RepetitionsContinueWhileBothStand) {
    Status player = Plain(100, 30, 10);
    player.atkNum = 2;
    Start(player, Plain(200));
    Script({MISS, MISS, MISS, 1, 20, 20, MISS, MISS, MISS, MISS, MISS, MISS, MISS});
    // Script adds to what is already waiting, so the two calls supply 13 draws for each of the two
    // repetitions: 200 − 2 × 26 = 148.
    Script({MISS, MISS, MISS, 1, 20, 20, MISS, MISS, MISS, MISS, MISS, MISS, MISS});
    BattleAction action = mPlayer.GetAtkAction();
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemy.GetNowHp(), 148);

    // Paralysis allows one repetition.
    mPlayer.AddBuff(State(mPlayer, StatusManager::STATE_ID_PARALYSIS, -1), AddStateReason::SYSTEM);
    Script({MISS, MISS, MISS, 1, 20, 20, MISS, MISS, MISS, MISS, MISS, MISS, MISS});
    // The action was taken before the paralysis, yet it is held to one hit, so the limit takes
    // effect when the action is resolved: 148 − 26 = 122.
    Referee::PostAction(action);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mEnemy.GetNowHp(), 122);
}

// The party is struck first and its fall decides the fight. The enemy dies from the same action
// and its view is told, but the referee reports no win.
TEST_F(ResolutionTest, EachActionThatFellsThePartyFirstIsALoss) {
    Start(Plain(50), Plain(50));
    Status power = mPlayer.GetStatus();
    // The sender is not a fighter but a local object whose address the action is given, so it has
    // to outlive the post. Its power of 1000 is dealt without damage draws.
    SkillStatus carrier(power, 1000, 1);
    BattleAction blast(&carrier, Referee::ActorId::Party, Referee::TargetId::Each, DamageReason::SKILL);
    blast.SetAttack(4, true);
    Script({MISS, MISS}); // one critical draw per target
    Referee::PostAction(blast);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(mPlayerView.Take(), (Lines{"DamageHp 4 1000 SKILL", "Dead 1000 SKILL"}));
    EXPECT_EQ(mEnemyView.Take(), (Lines{"DamageHp 4 1000 SKILL", "Dead 1000 SKILL"}));
    EXPECT_EQ(mOutcome.party, 1);
    EXPECT_EQ(mOutcome.enemy, 0);

    Referee::Instance().SetEnemyActor(&mEnemy);
    Referee::Instance().ForceGameover();
    // With the enemy actor set again, ForceGameover reports once more, and again as the party's
    // loss.
    EXPECT_EQ(mOutcome.party, 2);
}

TEST_F(ResolutionTest, ActionsOnTheFallenAreIgnored) {
    Start(Plain(100, 30, 10), Plain(200));
    // Direct damage leaves no line in the view, but the death still reaches the referee, which is
    // why one enemy fall is counted below.
    mEnemy.DamageHp(1000);
    BattleAction action = mPlayer.GetAtkAction();
    // Nothing has been scripted, as a dead receiver drops the action before any draw is made.
    Referee::Instance().RecvAction(action);
    EXPECT_TRUE(mEnemyView.Take().empty());
    EXPECT_EQ(mOutcome.enemy, 1);
}

} // namespace
} // namespace combattest
