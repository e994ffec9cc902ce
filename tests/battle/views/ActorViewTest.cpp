/*
 * Drives the actor views through beats and frames and checks attacks, sizes, movements and the
 * death text. Each test places a view, binds a fighter to it and then advances either beats with
 * Tick, which run the attack timer, or game time with Step, which runs the animations. Attacks
 * travel through the shared referee to a counting enemy that stands in for the real opponent.
 * Chance comes from the scripted random source, so values must be pushed before the call or frame
 * that draws them, and an exhausted script shows that every one was used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/views/EnemyActorController.h"
#include "battle/views/MemberActorController.h"
#include "battle/views/PartyActorController.h"
#include "battle/views/ShakeController.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "model/combat/StatusManager.h"
#include "tests/battle/BattleFixture.h"

namespace {

using battletest::CountingActor;
using battletest::PictureFighter;

class ActorView : public battletest::BattleFixture {
protected:
    // Binds `fighter` to a party view facing a counting enemy; returns the beat numbers on which
    // something reached the enemy, with how many actions each brought.
    std::vector<std::pair<int, int>> Beats(PictureFighter& fighter, int beats) {
        auto& view = Place<PartyActorController>("PartyView");
        view.SetBattleStatus(&fighter);
        CountingActor enemy;
        Referee::Instance().SetPartyActor(&view);
        Referee::Instance().SetEnemyActor(&enemy);
        std::vector<std::pair<int, int>> out;
        for (int beat = 1; beat <= beats; ++beat) {
            // One beat can bring several actions, so the difference is recorded and not just the
            // fact that something arrived.
            const int before = enemy.received;
            view.Tick();
            if (enemy.received != before) out.emplace_back(beat, enemy.received - before);
        }
        // The enemy lives on this stack frame, so the referee must let go of it before the
        // function returns.
        Referee::Instance().SetEnemyActor(nullptr);
        return out;
    }
};

// An attack turn comes every atkSpeed * 10 beats: 1.0 attacks on beats 10 and 20, 0.4 on beats 4
// and 8. A turn brings a second action when its draw is below the continue rate. With a rate of
// 5000, the draw 4999 gives two actions on beat 4 and 5000 gives one on beat 8. Even at 10000 a
// turn stops at two.
TEST_F(ActorView, AttackTimerCountsBeatsOfATenthOfASecond) {
    struct Case {
        float atkSpeed;
        int continueActionRate;
        int beats;
        std::vector<int> draws; // one continue draw per attack turn
        std::vector<std::pair<int, int>> attacks;
    };
    const std::vector<Case> cases{
        {1.0f, 0, 20, {9999, 0}, {{10, 1}, {20, 1}}},    {0.4f, 0, 8, {0, 0}, {{4, 1}, {8, 1}}},
        {0.5f, 0, 10, {0, 0}, {{5, 1}, {10, 1}}},        {1.0f, 10000, 10, {9999}, {{10, 2}}},
        {0.4f, 5000, 8, {4999, 5000}, {{4, 2}, {8, 1}}},
    };
    for (const Case& c : cases) {
        Status status = combattest::Plain(100);
        status.atkSpeed = c.atkSpeed;
        status.continueActionRate = c.continueActionRate;
        PictureFighter& fighter = Fighter(64, 64, Referee::ActorId::Party, status);
        for (int draw : c.draws)
            mScript->Push(draw);
        EXPECT_EQ(Beats(fighter, c.beats), c.attacks) << "atkSpeed " << c.atkSpeed;
        // A draw left over would mean that a turn was missed or skipped its continue roll.
        EXPECT_TRUE(mScript->IsExhausted());
    }
}

TEST_F(ActorView, AParalysedFighterLosesTheTurnsItsCoinTossLosesAndStartsAgain) {
    Status status = combattest::Plain(100);
    status.atkSpeed = 0.4f; // the fighters' fastest
    status.continueActionRate = 10000;
    PictureFighter& fighter = Fighter(64, 64, Referee::ActorId::Party, status);
    auto& view = Place<PartyActorController>("PartyView");
    view.SetBattleStatus(&fighter);
    fighter.AddBuff(State(fighter, StatusManager::STATE_ID_PARALYSIS, 30), AddStateReason::TIME);
    // At 0.4 a turn takes four beats, so these three only fill the timer and no opponent is needed
    // yet.
    for (int beat = 0; beat < 3; ++beat)
        view.Tick();
    CountingActor enemy;
    Referee::Instance().SetPartyActor(&view);
    Referee::Instance().SetEnemyActor(&enemy);
    // The first toss, 10, loses the turn on the fourth beat; the second, 90, lets the next turn
    // through.
    Script({10, 90});
    view.Tick();
    EXPECT_EQ(enemy.received, 0);
    // A lost turn also empties the timer, so the fighter waits four full beats again instead of
    // retrying on the next one.
    EXPECT_FLOAT_EQ(view.GetAtkTicks(), 0.0f);
    for (int beat = 0; beat < 4; ++beat)
        view.Tick();
    EXPECT_EQ(enemy.received, 1) << "paralysis allows one attack whatever the continue rate";
    // Two draws cover both turns, so the paralysed attack made no continue roll although the rate
    // is 10000.
    EXPECT_TRUE(mScript->IsExhausted());
}

// Binding null hides the view, and the beat after it must return before touching the absent
// fighter or moving the timer.
TEST_F(ActorView, AHiddenViewIgnoresBeats) {
    auto& view = Place<MemberActorController>("MemberView");
    view.SetBattleStatus(nullptr);
    EXPECT_FALSE(view.GetGameObject().IsActiveSelf());
    view.Tick();
    EXPECT_FLOAT_EQ(view.GetAtkTicks(), 0.0f);
}

// Proportions are kept while the scale varies: normal enemies come out at three times the picture,
// the wide boss at 608 / 200 = 3.04 and the tall one at 496 / 200 = 2.48. In these rows the gauge
// moves right by a fifth of the width beyond 240, so 608 gives 73.6, 248 gives 1.6 and 180 gives
// 0. Its y rises from -12 to -8.8 only for the tall boss.
TEST_F(ActorView, EnemyAndMemberViewsAreSizedFromTheirPicture) {
    struct Case {
        const char* what;
        int w, h;
        bool boss;
        float width, height, gx, gy;
    };
    const std::vector<Case> cases{
        {"wide boss", 200, 100, true, 608.0f, 304.0f, 73.6f, -12.0f},
        {"normal", 60, 60, false, 180.0f, 180.0f, 0.0f, -12.0f},
        {"tall boss", 100, 200, true, 248.0f, 496.0f, 1.6f, -8.8f},
        {"big normal", 100, 100, false, 300.0f, 300.0f, 12.0f, -12.0f},
    };
    auto& enemy = Place<EnemyActorController>("EnemyView");
    for (const Case& c : cases) {
        PictureFighter& fighter = Fighter(c.w, c.h, Referee::ActorId::Enemy);
        enemy.SetBattleStatus(&fighter, c.boss);
        EXPECT_NEAR(enemy.Rect().GetWidth(), c.width, 1e-3f) << c.what;
        EXPECT_NEAR(enemy.Rect().GetHeight(), c.height, 1e-3f) << c.what;
        const engine::Vector2 gauge = enemy.GetGaugePanel()->Rect().GetAnchoredPosition();
        EXPECT_NEAR(gauge.x, c.gx, 1e-3f) << c.what;
        EXPECT_NEAR(gauge.y, c.gy, 1e-3f) << c.what;
        // The name follows the gauge sideways but stays at the same height for every size.
        const engine::GameObject* name = enemy.GetGameObject().Find("NamePanel");
        EXPECT_NEAR(name->Rect().GetAnchoredPosition().x, c.gx, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(name->Rect().GetAnchoredPosition().y, 14.0f) << c.what;
        // The picture fills the resized view again, whatever the pulse had squeezed.
        EXPECT_NEAR(enemy.GetCharaImage()->Rect().GetHeight(), c.height, 1e-3f) << c.what;
        // Lets the animation run, so that the next case binds to a view whose picture is no longer
        // in its fresh state.
        StepFrames(20);
    }
    auto& member = Place<MemberActorController>("MemberView");
    // A 30 pixel picture is tripled to 90, while one with a longer side of 80 is only doubled to
    // 160.
    for (auto [w, h, width, height] :
         std::vector<std::array<float, 4>>{{40, 80, 80, 160}, {30, 30, 90, 90}, {80, 40, 160, 80}}) {
        PictureFighter& fighter = Fighter(static_cast<int>(w), static_cast<int>(h));
        member.SetBattleStatus(&fighter);
        EXPECT_NEAR(member.Rect().GetWidth(), width, 1e-3f);
        EXPECT_NEAR(member.Rect().GetHeight(), height, 1e-3f);
    }
}

// The party picture covers 20 in 0.1 s and returns in the same time, which makes 10 for each step
// of 0.05 s.
TEST_F(ActorView, LungesGoOutAndBackOnGameTime) {
    PictureFighter& fighter = Fighter(64, 64);
    auto& party = Place<PartyActorController>("PartyView");
    party.SetBattleStatus(&fighter);
    party.AnimationAttack();
    engine::RectTransform& picture = party.GetCharaImage()->Rect();
    Step(0.05f);
    EXPECT_NEAR(picture.GetAnchoredPosition().x, -10.0f, 1e-3f);
    Step(0.05f);
    EXPECT_NEAR(picture.GetAnchoredPosition().x, -20.0f, 1e-3f);
    // Frames go on while game time stands still, so the picture has to wait at its turning point.
    engine::Time::SetTimeScale(0.0f);
    StepFrames(10);
    EXPECT_NEAR(picture.GetAnchoredPosition().x, -20.0f, 1e-3f);
    engine::Time::SetTimeScale(1.0f);
    Step(0.05f);
    EXPECT_NEAR(picture.GetAnchoredPosition().x, -10.0f, 1e-3f);
    // The step runs 0.01 s past the end of the way back, and the picture must still land on 0
    // without overshooting.
    Step(0.06f);
    EXPECT_FLOAT_EQ(picture.GetAnchoredPosition().x, 0.0f);

    auto& member = Place<MemberActorController>("MemberView");
    member.SetBattleStatus(&fighter);
    Script({20, 10}); // distance -40, 0.2 s each way
    member.AnimationAttack();
    // This is the end of the outward leg, the one moment when the whole distance can be seen.
    Step(0.2f);
    EXPECT_NEAR(member.GetCharaImage()->Rect().GetAnchoredPosition().x, -40.0f, 1e-3f);
}

TEST_F(ActorView, TheEnemyShakesFromRestAndVanishes) {
    PictureFighter& fighter = Fighter(60, 60, Referee::ActorId::Enemy);
    auto& enemy = Place<EnemyActorController>("EnemyView");
    enemy.SetBattleStatus(&fighter, false);
    auto* shake = enemy.GetGameObject().Find("Shake")->GetComponent<ShakeController>();
    const engine::Vector3 rest = shake->Rect().GetLocalPosition();
    // The second round starts while the first shake is still running, 0.1 s into its 0.15 s. Its
    // offset must again count from the resting place; counted from the current one, x would be off
    // by the -3.33 left from the first round.
    for (int i = 0; i < 2; ++i) {
        // A value v becomes an offset of (2v - 1) * 10, x before y, so 0.75 gives +5 and 0 gives
        // -10. The 1/3 pushed below gives -3.33.
        mScript->PushValue(0.75f).PushValue(0.0f); // +5, -10
        shake->Shake(0.15f, 10.0f, 10.0f);
        EXPECT_NEAR(shake->Rect().GetLocalPosition().x, rest.x + 5.0f, 1e-3f) << "shake " << i;
        EXPECT_NEAR(shake->Rect().GetLocalPosition().y, rest.y - 10.0f, 1e-3f) << "shake " << i;
        mScript->PushValue(1.0f / 3.0f).PushValue(1.0f / 3.0f);
        Step(0.1f);
        EXPECT_NEAR(shake->Rect().GetLocalPosition().x, rest.x - 10.0f / 3.0f, 1e-3f) << "shake " << i;
    }
    Step(0.1f);
    EXPECT_FALSE(shake->IsShaking());
    // Compared exactly, because the end of a shake must put back the stored position and leave no
    // rounding drift.
    EXPECT_EQ(shake->Rect().GetLocalPosition().x, rest.x);
    EXPECT_EQ(shake->Rect().GetLocalPosition().y, rest.y);

    engine::Image& picture = *enemy.GetCharaImage();
    // One value is pushed ahead of the start and one ahead of each step. The picture fades and
    // flattens together over 0.2 s, so both alpha and height stand at 0.5 after the first step and
    // at 0 after the second.
    mScript->PushValue(0.0f);
    enemy.AnimationDead();
    mScript->PushValue(0.75f);
    Step(0.1f);
    EXPECT_NEAR(picture.GetColor().a, 0.5f, 1e-3f);
    EXPECT_NEAR(picture.Rect().GetLocalScale().x, 1.325f, 1e-3f);
    EXPECT_NEAR(picture.Rect().GetLocalScale().y, 0.5f, 1e-3f);
    mScript->PushValue(0.5f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(picture.GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(picture.Rect().GetLocalScale().y, 0.0f);
    // The same view serves the next enemy, so binding has to undo the fade and the flattening.
    enemy.SetBattleStatus(&Fighter(60, 60, Referee::ActorId::Enemy), false);
    EXPECT_EQ(picture.GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(picture.Rect().GetLocalScale().y, 1.0f);
    EXPECT_TRUE(mScript->IsExhausted());
}

// The critical flag changes the wording of the plain attack, while poison and reflection keep
// their own words even with the flag set. One view takes all the blows in turn, so each text must
// replace the one before.
TEST_F(ActorView, ThePartyDeathTextNamesTheBlow) {
    struct Case {
        int last;
        bool critical;
        DamageReason reason;
        const char* text;
    };
    const std::vector<Case> cases{
        {250, true, DamageReason::ATTACK, "250のクリティカルダメージを受けてミナは倒れてしまった！"},
        {80, false, DamageReason::SKILL, "80のダメージを受けてミナは倒れてしまった！"},
        {12, true, DamageReason::POISON, "12の毒ダメージを受けてミナは倒れてしまった！"},
        {7, false, DamageReason::COUNTER, "7の反撃ダメージを受けてミナは倒れてしまった！"},
        {9, true, DamageReason::REFLECTION, "9の反射ダメージを受けてミナは倒れてしまった！"},
    };
    PictureFighter& fighter = Fighter(64, 64);
    auto& party = Place<PartyActorController>("PartyView");
    party.SetBattleStatus(&fighter);
    for (const Case& c : cases) {
        party.OnDead(c.last, c.critical, c.reason);
        EXPECT_EQ(party.GetDeadReasonText(), c.text);
    }
}

} // namespace
