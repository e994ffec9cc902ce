/*
 * Tests one fighter by itself: how its status is composed from base values and payloads, how HP
 * and MP move, and how timed states count down. Base and Buff only supply values; SetStatus turns
 * them into the real status, refilling current HP when given true and keeping it when given false.
 * Attach has to come before any timed state, because a countdown needs a looper. Time passes
 * through Step and StepFrames, and the notices gathered since the last Take are compared as text,
 * so their order matters as much as their content.
 */
#include "model/combat/StatusManager.h"

#include "model/combat/BuffStatus.h"
#include "model/combat/OnChangedStatusListener.h"
#include "tests/model/combat/CombatFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace combattest {
namespace {

using Lines = std::vector<std::string>;

// A rate is a share added to the whole: 0.5 turns a maximum of 100 into 150.
BuffStatus HpRate(float rate) {
    BuffStatus payload;
    payload.hpRate = rate;
    return payload;
}

using StatusCompositionTest = CombatFixture;

TEST_F(StatusCompositionTest, PayloadValuesAndRatesComposeInFloatRoundedUp) {
    TestFighter fighter;
    Status base = Plain(100, 10, 10);
    base.cooltime = 0.123f;
    base.poisonRes = 100;
    base.slowAtkRate = 200;
    BuffStatus payload;
    // The flat bonus goes in before the rates and does not weigh the same everywhere: six times in
    // hp (100 + 12), twice in mp (50 + 4) and once in str and vit (10 + 2).
    payload.allStatusValue = 2;
    payload.allStatusValueRate = 0.1f;
    // This is added to the general rate, not multiplied by it: 1 + 0.1 + 0.2 = 1.3.
    payload.strRate = 0.2f;
    payload.atkSpeedRate = 0.8f;
    payload.allAilmentResistRate = 50;
    payload.allAilmentAtkRate = 30;
    // The share is taken from the composed maximum of 124, not from the base of 100, and so gives
    // ceil(6.2).
    payload.autoHealHpValueRate = 0.05f;
    fighter.Base(base).Buff(payload).SetStatus(true);

    const Status s = fighter.GetStatus();
    EXPECT_EQ(s.hp, 124); // ceil(1.1 × 112)
    EXPECT_EQ(s.mp, 60);  // ceil(1.1 × 54) = ceil(59.4)
    EXPECT_EQ(s.str, 16); // ceil(1.3 × 12)
    EXPECT_EQ(s.vit, 14); // ceil(1.1 × 12) = ceil(13.2)
    EXPECT_FLOAT_EQ(s.atkSpeed, 1.8f);
    // Cool time is rounded up to the next tenth, so 0.123 becomes 0.2.
    EXPECT_FLOAT_EQ(s.cooltime, 0.2f);
    EXPECT_EQ(s.poisonRes, 150);
    EXPECT_EQ(s.undeadRes, 50);
    EXPECT_EQ(s.slowAtkRate, 230);
    EXPECT_EQ(s.autoHealHpValue, 7); // ceil(0.05 × 124)
    EXPECT_EQ(fighter.GetNowHp(), 124);
}

TEST_F(StatusCompositionTest, CompositionSumsAtTheLimitsRaiseAndKeepTheStatus) {
    TestFighter fighter;
    // A good status has to exist first, so that a failed composition has something to leave in
    // place.
    fighter.Base(Plain(100)).SetStatus(false);
    struct Case {
        const char* name;
        int hp;
        int allStatusValue;
        bool raises;
    };
    const int max = std::numeric_limits<int>::max();
    // Each row sits next to a limit. For the third, max / 6 is 357913941, and six times one more
    // than that is 5 above the maximum even with no base HP.
    const std::vector<Case> cases{
        {"hp + 6 × all fits", max - 6, 1, false},
        {"hp + 6 × all is one over", max - 5, 1, true},
        {"6 × all alone leaves 32 bits", 0, max / 6 + 1, true},
        {"negative side", std::numeric_limits<int>::min() + 5, -1, true},
    };
    for (const Case& c : cases) {
        BuffStatus payload;
        payload.allStatusValue = c.allStatusValue;
        Status base = Plain(100);
        base.hp = c.hp;
        fighter.Base(base).Buff(payload);
        if (c.raises) {
            // Base and Buff accept the values without complaint. The sum is made, and the error
            // raised, in SetStatus.
            EXPECT_THROW(fighter.SetStatus(false), DecimalOverflowError) << c.name;
            EXPECT_EQ(fighter.GetStatus().hp, 100) << c.name << ": the last good status stays";
        } else {
            fighter.SetStatus(false);
            EXPECT_EQ(fighter.GetStatus().hp, max) << c.name;
            // Goes back to 100 because the raising rows expect to find that as the last good
            // status.
            fighter.Base(Plain(100)).Buff(BuffStatus()).SetStatus(false);
        }
    }
}

TEST_F(StatusCompositionTest, ClampsHoldTheRealStatusInItsLimits) {
    // A row changes one thing in an otherwise plain status, so a failure names the limit that
    // broke. The last row uses a value within its limit to show that clamping leaves such values
    // alone.
    struct Case {
        const char* name;
        void (*set)(Status&);
        bool (*check)(const Status&);
    };
    const std::vector<Case> cases{
        {"atkNum 0 → 1", [](Status& s) { s.atkNum = 0; }, [](const Status& s) { return s.atkNum == 1; }},
        {"atkNum -3 → 1", [](Status& s) { s.atkNum = -3; }, [](const Status& s) { return s.atkNum == 1; }},
        {"counter 7000 → 5000", [](Status& s) { s.counterRate = 7000; },
         [](const Status& s) { return s.counterRate == 5000; }},
        {"atkSpeed 0.2 → 0.4", [](Status& s) { s.atkSpeed = 0.2f; },
         [](const Status& s) { return s.atkSpeed == 0.4f; }},
        {"impaired 0.1 → 0.3", [](Status& s) { s.impairedDamageRate = 0.1f; },
         [](const Status& s) { return s.impairedDamageRate == 0.3f; }},
        {"skill effect 12 → 10", [](Status& s) { s.skillEffectRate = 12.0f; },
         [](const Status& s) { return s.skillEffectRate == 10.0f; }},
        {"item effect 10.5 → 10", [](Status& s) { s.itemEffectRate = 10.5f; },
         [](const Status& s) { return s.itemEffectRate == 10.0f; }},
        {"useMpRate -1 → 0", [](Status& s) { s.useMpRate = -1.0f; },
         [](const Status& s) { return s.useMpRate == 0.0f; }},
        {"cooltimeRate -1 → 0", [](Status& s) { s.cooltimeRate = -1.0f; },
         [](const Status& s) { return s.cooltimeRate == 0.0f; }},
        {"intervals 0 → 1",
         [](Status& s) {
             // Both intervals end at 1, so 0.5 is raised just as 0 is.
             s.autoHealHpInterval = 0.0f;
             s.autoHealMpInterval = 0.5f;
         },
         [](const Status& s) { return s.autoHealHpInterval == 1.0f && s.autoHealMpInterval == 1.0f; }},
        {"counter 4000 stays", [](Status& s) { s.counterRate = 4000; },
         [](const Status& s) { return s.counterRate == 4000; }},
    };
    for (const Case& c : cases) {
        TestFighter fighter;
        Status base = Plain(100);
        c.set(base);
        fighter.Base(base).SetStatus(false);
        // The checks can compare floats exactly because a clamped value becomes the limit itself
        // and is not calculated.
        EXPECT_TRUE(c.check(fighter.GetStatus())) << c.name;
    }
}

TEST_F(StatusCompositionTest, FirstCompositionTellsNoListenerLaterOnesDo) {
    struct Probe : OnChangedStatusListener {
        // When this is called the manager already holds the new status, and the old one is
        // available only through the argument. The probe keeps both to prove it.
        void OnChangedStatus(StatusManager& sm, const Status& before) override {
            ++calls;
            lastBefore = before.hp;
            lastNow = sm.GetMaxHp();
        }
        int calls = 0, lastBefore = 0, lastNow = 0;
    } probe;
    // Declared after the probe and therefore destroyed before it, so the fighter never outlives
    // its listener.
    TestFighter fighter;
    fighter.SetOnChangedStatusListener(&probe);
    fighter.Base(Plain(100)).SetStatus(false);
    EXPECT_EQ(probe.calls, 0);
    fighter.Base(Plain(120)).SetStatus(false);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.lastBefore, 100);
    EXPECT_EQ(probe.lastNow, 120);
}

// Callers may change what GetStatus returns without touching the fighter.
TEST_F(StatusCompositionTest, GetStatusIsACopy) {
    TestFighter fighter;
    fighter.Base(Plain(100)).SetStatus(false);
    Status copy = fighter.GetStatus();
    copy.hp = 1;
    EXPECT_EQ(fighter.GetMaxHp(), 100);
}

// Losing a buff lowers the maximum but takes no HP away. While HP is above the maximum a heal
// neither raises it nor cuts it down, and damage is the one thing that brings it back under.
TEST_F(StatusCompositionTest, HpBuffRaisesTheMaximumAndItsRemainsOutlastTheBuff) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    auto buff = State(fighter, STATE_HP_BUFF, 30, HpRate(0.5f));
    ASSERT_TRUE(fighter.AddBuff(buff, AddStateReason::SKILL));
    // Adding the buff is not enough here: the new maximum appears after this call, and current HP
    // stays at 100 because of the false.
    fighter.SetStatus(false);
    EXPECT_EQ(fighter.GetMaxHp(), 150);
    EXPECT_EQ(fighter.GetNowHp(), 100);
    EXPECT_EQ(fighter.HealHp(45), 45);
    EXPECT_EQ(fighter.GetNowHp(), 145);
    fighter.DamageHp(5);
    EXPECT_EQ(fighter.GetNowHp(), 140);

    fighter.RemoveBuff(buff, AddStateReason::SYSTEM);
    fighter.SetStatus(false);
    EXPECT_EQ(fighter.GetMaxHp(), 100);
    EXPECT_EQ(fighter.GetNowHp(), 140);
    // The return value is the size of the heal, not the change in HP.
    EXPECT_EQ(fighter.HealHp(20), 20); // the full amount is reported, the value cannot rise
    EXPECT_EQ(fighter.GetNowHp(), 140);
    fighter.DamageHp(30);
    EXPECT_EQ(fighter.GetNowHp(), 110);
    fighter.HealHp(50);
    EXPECT_EQ(fighter.GetNowHp(), 110);
    // From 95 the fighter is below its maximum of 100 again, so the next heal works as usual and
    // stops at 100.
    fighter.DamageHp(15);
    EXPECT_EQ(fighter.GetNowHp(), 95);
    fighter.HealHp(50);
    EXPECT_EQ(fighter.GetNowHp(), 100);
    fighter.HealHp(50);
    EXPECT_EQ(fighter.GetNowHp(), 100);
}

TEST_F(StatusCompositionTest, HealsFollowHealRateAndStopForTheDeadAndTheUndead) {
    TestFighter fighter;
    RecordingNotice notice;
    Status base = Plain(100);
    base.healRate = 1.5f;
    fighter.Base(base);
    Attach(fighter, notice);
    fighter.DamageHp(50);
    // Plain gives 50 MP, so this leaves 20, and the heal of 4 × 1.5 = 6 brings it to 26.
    fighter.DamageMp(30);
    EXPECT_EQ(fighter.HealHp(7), 11); // ceil(10.5)
    EXPECT_EQ(fighter.GetNowHp(), 61);
    EXPECT_EQ(fighter.HealMp(4), 6);
    EXPECT_EQ(fighter.GetNowMp(), 26);

    ASSERT_TRUE(fighter.AddBuff(State(fighter, StatusManager::STATE_ID_UNDEAD, 10), AddStateReason::ATTACK));
    EXPECT_EQ(fighter.HealHp(10), 0);
    EXPECT_EQ(fighter.HealMp(10), 0);
    EXPECT_EQ(fighter.GetNowHp(), 61);
    // Undeath is lifted first so that the refused heals below can be put down to death alone.
    fighter.RemoveAllAddStates(AddStateReason::SYSTEM);

    fighter.DamageHp(1000);
    EXPECT_EQ(fighter.GetNowHp(), 0);
    EXPECT_FALSE(fighter.IsAlive());
    EXPECT_EQ(fighter.HealHp(10), 0);
    EXPECT_EQ(fighter.HealMp(10), 0);
    EXPECT_EQ(fighter.GetNowHp(), 0);
    EXPECT_EQ(fighter.GetNowMp(), 26);
}

// The flat part is added before the rate is applied: (3 + 10) × 0.5 = 6.5, paid as 7. A positive
// cost never drops below 1, while a cost of zero or less is returned unchanged. Cool time follows
// the same order, is rounded up to a tenth and never drops below 0.1, even from a negative value.
TEST_F(StatusCompositionTest, SkillCostModifiers) {
    struct Case {
        int useMp;
        float useMpRate, cooltime, cooltimeRate;
        int cost;
        int expectedCost;
        float coolTime, expectedCoolTime;
    };
    const std::vector<Case> cases{
        {0, 1.0f, 0.0f, 1.0f, 0, 0, 3.0f, 3.0f},
        {0, 0.0f, 0.0f, 1.0f, 5, 1, 0.0f, 0.1f},
        {0, 1.0f, 0.0f, 1.0f, -4, -4, -2.0f, 0.1f},
        {3, 0.5f, 0.5f, 0.5f, 10, 7, 2.0f, 1.3f}, // ceil(6.5); (0.5 + 2) × 0.5 = 1.25 → 1.3
        {-20, 1.0f, -1.0f, 1.0f, 10, 1, 0.5f, 0.1f},
        {0, 0.8f, 0.0f, 0.0f, 7, 6, 9.0f, 0.1f}, // ceil(5.6)
    };
    for (const Case& c : cases) {
        TestFighter fighter;
        Status base = Plain(100);
        base.useMp = c.useMp;
        base.useMpRate = c.useMpRate;
        base.cooltime = c.cooltime;
        base.cooltimeRate = c.cooltimeRate;
        fighter.Base(base).SetStatus(false);
        EXPECT_EQ(fighter.GetReduceUseMp(c.cost), c.expectedCost) << "cost " << c.cost;
        EXPECT_FLOAT_EQ(fighter.GetRediceCooltime(c.coolTime), c.expectedCoolTime)
            << "cool time " << c.coolTime;
    }
}

TEST_F(StatusCompositionTest, UseMpAndVictoryHealAreReported) {
    TestFighter fighter;
    RecordingNotice notice;
    Status base = Plain(100);
    base.whenVictoryHealHpValue = 12;
    base.whenVictoryHealMpValue = 4;
    fighter.Base(base);
    Attach(fighter, notice);
    fighter.UseMp(10);
    // Makes room for the victory heal: 100 − 20 + 12 = 92. Direct damage like this is not
    // reported, so it is absent from the expected lines.
    fighter.DamageHp(20);
    fighter.WhenVictoryHeal();
    EXPECT_EQ(notice.Take(), (Lines{"DamageMp 10 USE", "HealHp 12 VICTORY", "HealMp 4 VICTORY"}));
    EXPECT_EQ(fighter.GetNowHp(), 92);
    EXPECT_EQ(fighter.GetNowMp(), 44);
}

using TimedStateTest = CombatFixture;

// Three seconds in half-second frames: seconds are completed by frames 2, 4 and 6, and the state
// is still on at 0 until frame 7 removes it. Frame 8 shows that nothing follows.
TEST_F(TimedStateTest, CountdownReportsEachSecondAndEndsOneFrameLater) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    ASSERT_TRUE(fighter.AddBuff(State(fighter, STATE_HP_BUFF, 3, HpRate(0.5f)), AddStateReason::SKILL));
    fighter.SetStatus(false);
    EXPECT_EQ(notice.Take(), (Lines{"AddState 20 SKILL"}));

    std::vector<Lines> frames;
    for (int i = 0; i < 8; ++i) {
        Step(0.5f);
        frames.push_back(notice.Take());
    }
    const std::vector<Lines> expected{
        {},
        {"UpdateState 0 20 2"},
        {},
        {"UpdateState 0 20 1"},
        {},
        {"UpdateState 0 20 0"},
        {"RemoveState 0 20 TIME"},
        {},
    };
    EXPECT_EQ(frames, expected);
    EXPECT_TRUE(fighter.GetTmpBuffStatusList().empty());
    // The maximum is back from 150 although the test made no SetStatus call after the state ran
    // out.
    EXPECT_EQ(fighter.GetMaxHp(), 100);
}

TEST_F(TimedStateTest, TimeScaleZeroFreezesTheCountdown) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    fighter.AddBuff(State(fighter, STATE_HP_BUFF, 2), AddStateReason::SKILL);
    notice.Take();
    Step(0.5f);
    engine::Time::SetTimeScale(0.0f);
    // Fifty half-second frames would end the state many times over if the countdown ran on
    // unscaled time.
    StepFrames(50, 0.5f);
    EXPECT_TRUE(notice.Take().empty());
    ASSERT_EQ(fighter.GetTmpBuffStatusList().size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    // The half second from before the freeze still counts: 0.5 + 3 × 0.5 = 2 seconds, so both
    // reports fall within these three frames and the removal needs one more.
    StepFrames(3, 0.5f);
    EXPECT_EQ(notice.Take(), (Lines{"UpdateState 0 20 1", "UpdateState 0 20 0"}));
    Step(0.5f);
    EXPECT_EQ(notice.Take(), (Lines{"RemoveState 0 20 TIME"}));
}

// A state of 0 seconds has no second to report, so it ends without an UpdateState line. Frames in
// which no scaled time passes do not end it.
TEST_F(TimedStateTest, ZeroSecondStateEndsAtTheFirstFrameWithTimePassed) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    fighter.AddBuff(State(fighter, STATE_HP_BUFF, 0), AddStateReason::SKILL);
    notice.Take();
    engine::Time::SetTimeScale(0.0f);
    StepFrames(3, 1.0f);
    EXPECT_TRUE(notice.Take().empty());
    engine::Time::SetTimeScale(1.0f);
    Step(2.0f);
    EXPECT_EQ(notice.Take(), (Lines{"RemoveState 0 20 TIME"}));
}

TEST_F(TimedStateTest, PoisonTakesItsShareEverySecondAndReportsOneDeath) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(120));
    Attach(fighter, notice);
    // Leaves 3 HP. The poison takes 2 a second, so the first tick leaves 1 and the second kills.
    fighter.DamageHp(117);
    BuffStatus poison;
    // The amount is −0.02: 2 with two decimal places and a minus sign. Of a maximum of 120 that is
    // 2.4, taken as 2.
    poison.AddValue(251, Decimal::FromParts(2, 2, true));
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_POISON, 5, poison), AddStateReason::ATTACK);
    EXPECT_EQ(fighter.GetMaxHp(), 120); // an active state's payload stays out of the status
    notice.Take();
    StepFrames(6, 0.5f);
    // Within a second the damage comes before the countdown report. The third second still counts
    // down on the dead fighter but does no damage and reports no second death.
    EXPECT_EQ(notice.Take(), (Lines{"DamageHp 0 2 POISON", "UpdateState 0 2 4", "DamageHp 0 2 POISON",
                                    "Dead 2 POISON", "UpdateState 0 2 3", "UpdateState 0 2 2"}));
    EXPECT_EQ(fighter.GetNowHp(), 0);
}

// The share is 40 × 0.02 = 0.8, which is cut to 0. No damage line is sent for it, but the second
// is still counted.
TEST_F(TimedStateTest, SmallNegativeShareOnSmallMaximumDoesNothing) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(40));
    Attach(fighter, notice);
    BuffStatus poison;
    poison.hpRate = -0.02f;
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_POISON, 5, poison), AddStateReason::ATTACK);
    notice.Take();
    StepFrames(2, 0.5f);
    EXPECT_EQ(notice.Take(), (Lines{"UpdateState 0 2 4"}));
    EXPECT_EQ(fighter.GetNowHp(), 40);
}

TEST_F(TimedStateTest, RegenerationStateHealsEverySecond) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    fighter.DamageHp(50);
    // The same payload field as in the poison test, with a positive sign, heals: 100 × 0.1 = 10
    // each second.
    fighter.AddBuff(State(fighter, STATE_REGENERATION, 3, HpRate(0.1f)), AddStateReason::SKILL);
    notice.Take();
    StepFrames(2, 0.5f);
    EXPECT_EQ(notice.Take(), (Lines{"HealHp 10 REGENERATE", "UpdateState 0 21 2"}));
    EXPECT_EQ(fighter.GetNowHp(), 60);
}

// A fighter holds one state per id, and the one already on wins. The newcomer neither replaces it
// nor extends it.
TEST_F(TimedStateTest, SecondStateOfTheSameIdIsDroppedUnreported) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    auto first = State(fighter, StatusManager::STATE_ID_POISON, 5);
    EXPECT_TRUE(fighter.AddBuff(first, AddStateReason::ATTACK));
    StepFrames(3, 0.5f);
    notice.Take();
    EXPECT_FALSE(fighter.AddBuff(State(fighter, StatusManager::STATE_ID_POISON, 12), AddStateReason::ATTACK));
    EXPECT_TRUE(notice.Take().empty());
    ASSERT_EQ(fighter.GetTmpBuffStatusList().size(), 1u);
    EXPECT_EQ(fighter.GetTmpBuffStatusList()[0], first);
    // One whole second of the 1.5 that passed has come off the first state's 5. Had the second one
    // taken over, 12 would be left.
    EXPECT_EQ(first->GetRemainingTimeInt(), 4);
}

// An index is the place in the list just before that removal, so earlier removals shift later
// ones. With poison, HP buff, blind, slow and regeneration on, poison goes from 0, which moves
// slow from 3 to 2.
TEST_F(TimedStateTest, RemovalsReportTheIndexAtTheMomentAndKeepPermanentStates) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_POISON, 5), AddStateReason::ATTACK);
    fighter.AddBuff(State(fighter, STATE_HP_BUFF, 5), AddStateReason::SKILL);
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_BLIND, -1), AddStateReason::SYSTEM);
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_SLOW, 5), AddStateReason::ATTACK);
    fighter.AddBuff(State(fighter, STATE_REGENERATION, 5), AddStateReason::SKILL);
    notice.Take();

    fighter.RemoveAllDebuffs(AddStateReason::SYSTEM);
    EXPECT_EQ(notice.Take(), (Lines{"RemoveState 0 2 SYSTEM", "RemoveState 2 62 SYSTEM"}));
    fighter.RemoveAllBuffs(AddStateReason::SYSTEM);
    EXPECT_EQ(notice.Take(), (Lines{"RemoveState 0 20 SYSTEM", "RemoveState 1 21 SYSTEM"}));
    // The list is now blind, poison, HP buff. Poison leaves from 1 and the HP buff moves into its
    // place, so both report 1.
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_POISON, 5), AddStateReason::ATTACK);
    fighter.AddBuff(State(fighter, STATE_HP_BUFF, 5), AddStateReason::SKILL);
    notice.Take();
    fighter.RemoveAllAddStates(AddStateReason::SYSTEM);
    EXPECT_EQ(notice.Take(), (Lines{"RemoveState 1 2 SYSTEM", "RemoveState 1 20 SYSTEM"}));
    ASSERT_EQ(fighter.GetTmpBuffStatusList().size(), 1u);
    // The blindness was added with a duration of −1, which makes it permanent, and it has come
    // through all three sweeps.
    EXPECT_TRUE(fighter.IsBlind());

    // Removed states never tick again.
    StepFrames(20, 0.5f);
    EXPECT_TRUE(notice.Take().empty());
}

// RemoveBuff looks for the very object it is given. Another state with the same id does not match,
// and neither does one that has already been removed.
TEST_F(TimedStateTest, RemovingAStateThatIsNotOnDoesNothing) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    auto held = State(fighter, StatusManager::STATE_ID_POISON, 5);
    fighter.AddBuff(held, AddStateReason::ATTACK);
    notice.Take();
    fighter.RemoveBuff(State(fighter, StatusManager::STATE_ID_POISON, 5), AddStateReason::SYSTEM);
    EXPECT_TRUE(notice.Take().empty());
    EXPECT_EQ(fighter.GetTmpBuffStatusList().size(), 1u);
    fighter.RemoveBuff(held, AddStateReason::SYSTEM);
    fighter.RemoveBuff(held, AddStateReason::SYSTEM);
    EXPECT_EQ(notice.Take(), (Lines{"RemoveState 0 2 SYSTEM"}));
}

TEST_F(TimedStateTest, AlwaysBlindWaitsForABlindFromAnAttackToEnd) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_BLIND, 1), AddStateReason::ATTACK);
    notice.Take();
    BuffStatus blind;
    blind.alwaysBlind = true;
    // The payload asks for permanent blindness, but the blind from the attack already occupies
    // that id, so nothing is added or reported yet.
    fighter.Buff(blind).SetStatus(false);
    EXPECT_TRUE(notice.Take().empty());

    StepFrames(3, 0.5f);
    // The permanent blind arrives in the same frame in which the timed one runs out, so the
    // fighter is never seen without it.
    EXPECT_EQ(notice.Take(), (Lines{"UpdateState 0 4 0", "RemoveState 0 4 TIME", "AddState 4 SYSTEM"}));
    ASSERT_EQ(fighter.GetTmpBuffStatusList().size(), 1u);
    EXPECT_TRUE(fighter.GetTmpBuffStatusList()[0]->IsAlways());

    // The sweeps leave permanent states alone, but this one depends on the payload and goes as
    // soon as the payload no longer asks for it.
    fighter.Buff(BuffStatus()).SetStatus(false);
    EXPECT_EQ(notice.Take(), (Lines{"RemoveState 0 4 SYSTEM"}));
    EXPECT_FALSE(fighter.IsBlind());
}

TEST_F(TimedStateTest, CheckSpecialTmpBuffsTellsANewViewEveryState) {
    TestFighter fighter;
    RecordingNotice first;
    fighter.Base(Plain(100));
    Attach(fighter, first);
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_POISON, 5), AddStateReason::ATTACK);
    fighter.AddBuff(State(fighter, STATE_HP_BUFF, 5), AddStateReason::SKILL);
    RecordingNotice second;
    fighter.SetActionNoticeListener(&second);
    // Setting a view does not replay anything by itself; this call does. States are told in list
    // order and with the reason SYSTEM, whatever reason they were first added for.
    fighter.CheckSpecialTmpBuffs();
    EXPECT_EQ(second.Take(), (Lines{"AddState 2 SYSTEM", "AddState 20 SYSTEM"}));
}

// Attach is left out on purpose, so the fighter has no looper. The failed add leaves no half-added
// state in the list, and a permanent state is accepted because it has nothing to count down.
TEST_F(TimedStateTest, TimedStateWithoutLooperIsAnError) {
    TestFighter fighter;
    fighter.Base(Plain(100)).SetStatus(true);
    EXPECT_THROW(fighter.AddBuff(State(fighter, StatusManager::STATE_ID_POISON, 5), AddStateReason::ATTACK),
                 engine::GameError);
    EXPECT_TRUE(fighter.GetTmpBuffStatusList().empty());
    EXPECT_TRUE(fighter.AddBuff(State(fighter, StatusManager::STATE_ID_BLIND, -1), AddStateReason::SYSTEM));
}

TEST_F(TimedStateTest, AutomaticRegenerationHealsPerIntervalAndFreezesAtTimeScaleZero) {
    TestFighter fighter;
    RecordingNotice notice;
    Status base = Plain(100);
    base.autoHealHpValue = 3;
    base.autoHealHpInterval = 2.0f;
    // With an MP value of 0 no MP heal is reported, so the expected lines hold HP heals alone.
    base.autoHealMpValue = 0;
    fighter.Base(base);
    Attach(fighter, notice);
    fighter.DamageHp(50);
    Step(0.0f);
    fighter.StartAutoHealLoop();
    // The interval is 2 seconds: three half-second frames stay silent and the fourth heals.
    StepFrames(3, 0.5f);
    EXPECT_TRUE(notice.Take().empty());
    Step(0.5f);
    EXPECT_EQ(notice.Take(), (Lines{"HealHp 3 AUTO"}));
    engine::Time::SetTimeScale(0.0f);
    StepFrames(20, 0.5f);
    EXPECT_TRUE(notice.Take().empty());
    engine::Time::SetTimeScale(1.0f);
    // The frozen frames added nothing, so a full interval of four frames is needed again. Two
    // heals of 3 take HP from 50 to 56.
    StepFrames(4, 0.5f);
    EXPECT_EQ(notice.Take(), (Lines{"HealHp 3 AUTO"}));
    fighter.StopAutoHealLoop();
    StepFrames(8, 0.5f);
    EXPECT_TRUE(notice.Take().empty());
    EXPECT_EQ(fighter.GetNowHp(), 56);
}

} // namespace
} // namespace combattest

namespace combattest {
namespace {

using StateNameTest = CombatFixture;

// The states are built for a fighter but never added to it, so names and labels do not depend on a
// running countdown.
TEST_F(StateNameTest, NamesAndLabels) {
    TestFighter fighter;
    RecordingNotice notice;
    fighter.Base(Plain(100));
    Attach(fighter, notice);
    auto poison = State(fighter, StatusManager::STATE_ID_POISON, 5);
    auto blind = State(fighter, StatusManager::STATE_ID_BLIND, -1);
    auto up = State(fighter, STATE_HP_BUFF, 12);
    auto down = State(fighter, StatusManager::STATE_ID_SLOW, 3);
    EXPECT_EQ(poison->GetName(), "毒");
    EXPECT_EQ(up->GetName(), "体力アップ");
    EXPECT_EQ(down->GetName(), "速度ダウン");
    EXPECT_EQ(poison->GetLabel(), "毒 5秒");
    EXPECT_EQ(blind->GetLabel(), "暗闇 ∞");
    // The label drops the direction that the full name carries and adds the seconds left, or ∞
    // when the state is permanent.
    EXPECT_EQ(up->GetLabel(), "体力 12秒");
    EXPECT_TRUE(up->IsBuff());
    // Active marks states that act each second, such as poison. An HP buff works through the
    // composed status instead.
    EXPECT_FALSE(up->IsActive());
    EXPECT_TRUE(poison->IsActive());
    EXPECT_FALSE(poison->IsBuff());
    EXPECT_TRUE(blind->IsAlways());
    EXPECT_EQ(up->GetIconId(), STATE_HP_BUFF);
}

} // namespace
} // namespace combattest
