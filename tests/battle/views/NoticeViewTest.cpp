/*
 * Checks what a view shows and plays when its fighter is hit, healed or given a state. A notice
 * starts its effect and sound at once but puts its text into a queue, and the queues release
 * toasts as game time passes, which is why tests step a frame before looking for one. Helpers read
 * the copies now on screen and return plain values. State changes start at the fighter instead,
 * and reach the view's rows and toasts as well as the listener. Time steps are chosen to fall just
 * before or after a queue's interval.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/views/EnemyActorController.h"
#include "battle/views/PartyActorController.h"
#include "battle/views/StateCell.h"
#include "battle/views/StatePanelController.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/ResourceManager.h"
#include "model/combat/StatusManager.h"
#include "tests/battle/BattleFixture.h"

namespace {

using View = AbstractEffectableActorController;

// Holds copied values, so a result stays usable after its toast has been destroyed, and an earlier
// reading can be compared with a later one.
struct ToastSeen {
    std::string text;
    engine::Color color;
    int size;
};

// What the battle controller hears from the party view.
class PartyListener : public engine::Component, public PartyActorControllerListener {
public:
    // Only the fact of the call is noted; the other callbacks write their numbers too, so one list
    // shows both content and order.
    void OnChangedStatus(StatusManager&, const Status&) override { lines.push_back("status"); }
    void OnChangedHp(int now, int max) override {
        lines.push_back("hp " + std::to_string(now) + "/" + std::to_string(max));
    }
    void OnChangedMp(int now, int max) override {
        lines.push_back("mp " + std::to_string(now) + "/" + std::to_string(max));
    }
    void OnAddState(const BuffInfo& buff) override {
        lines.push_back("add " + std::to_string(buff.GetAddStateId()));
    }
    void OnRemoveState(const BuffInfo& buff) override {
        lines.push_back("remove " + std::to_string(buff.GetAddStateId()));
    }
    std::vector<std::string> lines;
};

class NoticeView : public battletest::BattleFixture {
protected:
    // Fits views that bind with the fighter alone. The enemy tests place and bind by hand because
    // they pass the boss flag as well.
    template <class T>
    T& Bound(const std::string& name, StatusManager& fighter) {
        T& view = Place<T>(name);
        view.SetBattleStatus(&fighter);
        return view;
    }

    // The toasts of one kind on screen now.
    std::vector<ToastSeen> Toasts(View& view, const std::string& kind) {
        std::vector<ToastSeen> out;
        for (engine::GameObject* copy : Shown(view.GetGameObject(), kind)) {
            auto* text = copy->GetComponent<engine::Text>();
            out.push_back({text->GetText(), text->GetColor(), text->GetFontSize()});
        }
        return out;
    }
    // An effect is identified by the state its animator is playing, such as Weapon_3. The result
    // keeps the order in which Shown returns the copies.
    std::vector<std::string> Effects(View& view) {
        std::vector<std::string> out;
        for (engine::GameObject* copy : Shown(view.GetGameObject(), "Effect"))
            out.push_back(copy->GetComponent<engine::Animator>()->GetCurrentStateName());
        return out;
    }
};

TEST_F(NoticeView, EachNoticeShowsItsTextColourSizeQueueEffectAndSound) {
    struct Case {
        const char* what;
        std::function<void(View&)> notice;
        const char* kind;
        ToastSeen toast;
        // A null effect or sound means that none may appear, which is checked against an empty
        // list.
        const char* effect;
        const char* sound;
    };
    // A hit of 0 is still a full hit with number, effect and sound, while weapon 12 shows its
    // number alone. Poison, counter damage and reflection go to the message queue with a label and
    // ignore the weapon. The critical flag on the reflection doesn't move it to the critical
    // toasts. Sound numbers needn't match weapon numbers: weapon 3 plays sound 000.
    const std::vector<Case> cases{
        {"hit",
         [](View& v) { v.OnDamageHp(3, 120, false, DamageReason::ATTACK); },
         "NormalDamageToast",
         {"120", View::WHITE, 36},
         "Weapon_3",
         "sound_battle_000"},
        {"critical skill",
         [](View& v) { v.OnDamageHp(8, 250, true, DamageReason::SKILL); },
         "CriticalDamageToast",
         {"250", View::PURE_RED, 54},
         "Weapon_8",
         "sound_battle_008"},
        {"hit of 0",
         [](View& v) { v.OnDamageHp(9, 0, false, DamageReason::ATTACK); },
         "NormalDamageToast",
         {"0", View::WHITE, 36},
         "Weapon_9",
         "sound_battle_009"},
        {"poison",
         [](View& v) { v.OnDamageHp(0, 12, false, DamageReason::POISON); },
         "MessageToast",
         {"毒ダメージ 12", View::TOAST_MAGENTA, 28},
         nullptr,
         nullptr},
        {"counter damage",
         [](View& v) { v.OnDamageHp(0, 7, false, DamageReason::COUNTER); },
         "MessageToast",
         {"反撃ダメージ 7", View::TOAST_GRAY, 28},
         nullptr,
         nullptr},
        {"reflection",
         [](View& v) { v.OnDamageHp(0, 9, true, DamageReason::REFLECTION); },
         "MessageToast",
         {"反射ダメージ 9", View::TOAST_GRAY, 28},
         nullptr,
         nullptr},
        {"evasion",
         [](View& v) { v.OnAvoid(); },
         "MessageToast",
         {"回避", View::TOAST_YELLOW, 28},
         nullptr,
         nullptr},
        {"counter",
         [](View& v) { v.OnCounter(); },
         "MessageToast",
         {"反撃", View::TOAST_ORANGE, 28},
         "Counter",
         nullptr},
        {"unknown weapon",
         [](View& v) { v.OnDamageHp(12, 40, false, DamageReason::ATTACK); },
         "NormalDamageToast",
         {"40", View::WHITE, 36},
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        auto& fighter = Fighter(64, 64);
        auto& view = Bound<PartyActorController>("PartyView", fighter);
        // Sounds of the previous case and of the binding must not count for this notice.
        ClearSounds();
        // Zeros cover whatever draws the notice makes. Unused ones stay for the next case, where
        // they are zeros among zeros.
        for (int i = 0; i < 4; ++i)
            mScript->Push(0);
        c.notice(view);
        Step();
        const std::vector<ToastSeen> toasts = Toasts(view, c.kind);
        ASSERT_EQ(toasts.size(), 1u) << c.what;
        EXPECT_EQ(toasts[0].text, c.toast.text) << c.what;
        EXPECT_EQ(toasts[0].color, c.toast.color) << c.what;
        EXPECT_EQ(toasts[0].size, c.toast.size) << c.what;
        EXPECT_EQ(Effects(view), c.effect ? std::vector<std::string>{c.effect} : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(Sounds(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{})
            << c.what;
        // The old view has to be gone before the next case places another one under the same name,
        // so a frame follows the destruction.
        engine::Destroy(view.GetGameObject());
        Step();
    }
}

// The same plain hit shows at size 46 here and at 36 on the party view.
TEST_F(NoticeView, TheEnemyShowsBiggerNumbersThatArcAndFall) {
    auto& fighter = Fighter(60, 60, Referee::ActorId::Enemy);
    auto& view = Place<EnemyActorController>("EnemyView");
    view.SetBattleStatus(&fighter, false);
    mScript->PushValue(0.5f).PushValue(0.5f); // the shake's first frame
    view.OnDamageHp(1, 33, false, DamageReason::ATTACK);
    Script({45, 10, 20}); // y +45, x 10, to the right
    // The shake goes on drawing two values a frame beside the toast's own three. A value of 0.5
    // lies in the middle of the range and gives no offset.
    mScript->PushValue(0.5f).PushValue(0.5f);
    Step();
    std::vector<engine::GameObject*> numbers = Shown(view.GetGameObject(), "NormalDamageToast");
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->GetComponent<engine::Text>()->GetFontSize(), 46);
    const engine::Vector2 start = numbers[0]->Rect().GetAnchoredPosition();
    EXPECT_FLOAT_EQ(start.x, 10.0f);
    EXPECT_FLOAT_EQ(start.y, 20.0f + 45.0f);
    // The raw pointer would dangle once the toast is destroyed. The reference turns false instead,
    // which is what ends the loop below.
    engine::Ref<engine::GameObject> number = numbers[0]->GetRef();
    float lowest = start.y;
    // The frame limit turns a number that never falls away into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 120 && number; ++frame) {
        mScript->PushValue(0.5f).PushValue(0.5f);
        Step();
        // The number may have vanished during this very step, so it is tested again before its
        // position is read.
        if (number) lowest = std::min(lowest, number->Rect().GetAnchoredPosition().y);
    }
    EXPECT_FALSE(number) << "the number is gone once it fell 200 below its start";
    // The number moves in whole frames, so the last position seen is not exactly 200 below the
    // start. From a start at 65 it must lie between -165 and -85.
    EXPECT_GT(lowest, start.y - 200.0f - 30.0f);
    EXPECT_LT(lowest, start.y - 150.0f);
}

// Heals are summed per reason, and a loop walks the reasons in order, showing one toast for each
// that has something waiting. HP and MP of one reason share a toast.
TEST_F(NoticeView, HealsMergePerReasonAndPlayTheirEffectForAutoRegenerateAndSkill) {
    auto& fighter = Fighter(64, 64);
    auto& view = Bound<PartyActorController>("PartyView", fighter);
    Step();
    // The two HP heals add up to 50 and join the MP heal in one toast. The effect check comes
    // before any frame because effects don't wait for the queue.
    view.OnHealHp(30, HealReason::DRAIN);
    view.OnHealHp(20, HealReason::DRAIN);
    view.OnHealMp(5, HealReason::DRAIN);
    view.OnHealHp(0, HealReason::AUTO);
    EXPECT_EQ(Effects(view), std::vector<std::string>{}) << "a drain and a heal of 0 play no effect";
    Step();
    std::vector<ToastSeen> heals = Toasts(view, "HealToast");
    ASSERT_EQ(heals.size(), 1u);
    // Each part brings its own space on both sides, hence the double space between HP and MP.
    EXPECT_EQ(heals[0].text, " <color=#ffae19>HP+50</color>  <color=#00ff7f>MP+5</color> ");
    EXPECT_EQ(heals[0].size, 25);
    EXPECT_EQ(heals[0].color, View::WHITE);

    // This heal comes first but is shown last: the loop has already gone past its reason and meets
    // VICTORY before it starts over.
    view.OnHealMp(8, HealReason::REGENERATE);
    view.OnHealHp(4, HealReason::VICTORY);
    EXPECT_EQ(Effects(view), std::vector<std::string>{"Heal"});
    Step(0.1f);
    EXPECT_EQ(Toasts(view, "HealToast").size(), 1u) << "the drain toast holds the loop for 0.2 s";
    // Added while the earlier 4 still waits, so the toast reads 10 instead of two toasts reading 4
    // and 6.
    view.OnHealHp(6, HealReason::VICTORY);
    // Together with the 0.1 s before, 0.22 s have passed, just over the 0.2 s the drain toast
    // holds the loop.
    Step(0.12f);
    Step();
    heals = Toasts(view, "HealToast");
    ASSERT_EQ(heals.size(), 2u);
    EXPECT_EQ(heals[1].text, " <color=#ffae19>HP+10</color> ") << "heals waiting for their turn add up";
    Step(0.21f);
    Step();
    heals = Toasts(view, "HealToast");
    ASSERT_EQ(heals.size(), 3u);
    EXPECT_EQ(heals[2].text, " <color=#00ff7f>MP+8</color> ") << "the next pass starts again at reason 0";

    // The reason is passed as a bare number, and its heal must not end up in the buffer of AUTO.
    view.OnHealHp(9, static_cast<HealReason>(6));
    EXPECT_EQ(view.GetHealHpBuffer(HealReason::AUTO), 0);
}

TEST_F(NoticeView, OneEffectAndSoundPerWeaponWithinItsTimeButEveryNumberShows) {
    auto& fighter = Fighter(64, 64);
    auto& view = Bound<PartyActorController>("PartyView", fighter);
    ClearSounds();
    view.OnDamageHp(2, 10, false, DamageReason::ATTACK);
    Step(0.1f);
    view.OnDamageHp(2, 11, false, DamageReason::ATTACK);
    view.OnDamageHp(5, 12, false, DamageReason::ATTACK);
    // The second hit of weapon 2 falls into its running effect and adds neither effect nor sound,
    // while weapon 5 is tracked separately and gets both.
    EXPECT_EQ(Effects(view), (std::vector<std::string>{"Weapon_2", "Weapon_5"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_battle_000", "sound_battle_000"}));
    Step(0.21f);
    // Weapon 2 started 0.31 s ago and weapon 5 0.21 s ago. The hit at 0.1 s did not prolong the
    // first effect, or it would still be playing like the other.
    EXPECT_FALSE(view.IsDamageEffectPlaying(2));
    EXPECT_TRUE(view.IsDamageEffectPlaying(5));
    view.OnDamageHp(2, 13, false, DamageReason::ATTACK);
    EXPECT_EQ(Sounds().size(), 3u);
    // Moves on to the later numbers. Small steps matter here, since a queue that releases at
    // intervals can't be followed in large ones.
    for (int i = 0; i < 90; ++i)
        Step(0.01f);
    // Party numbers come out 0.3 s apart and each rises for 0.7 s.
    int shown = 0;
    // Four hits make four numbers. Counted from the first, the third lasts until about 1.3 s and
    // the fourth until about 1.6 s, so watching from about 1.2 s still catches two at once. By the
    // end both the screen and the queue must be empty.
    for (int i = 0; i < 150; ++i) {
        Step(0.01f);
        shown = std::max<int>(shown, static_cast<int>(Toasts(view, "NormalDamageToast").size()));
    }
    EXPECT_GE(shown, 2);
    EXPECT_EQ(Toasts(view, "NormalDamageToast").size(), 0u);
    EXPECT_EQ(view.GetNormalDamageQueueLength(), 0u);
}

// Rows follow the fighter's states whatever the reason, but toasts depend on it: adding by ATTACK
// or SKILL announces the state, adding by TIME or SYSTEM does not, and removal by ATTACK is silent
// while removal by SKILL is announced.
TEST_F(NoticeView, StatesGetRowsThatCloseUpAndToastsOnlyForTheirReasons) {
    auto& fighter = Fighter(64, 64);
    auto* listener = &engine::GameObject::Create("Battle").AddComponent<PartyListener>();
    auto& view = Place<PartyActorController>("PartyView");
    view.SetListener(*listener);
    view.SetBattleStatus(&fighter);
    // Binding may already have reported values, so the list is cleared to leave only the state
    // changes.
    listener->lines.clear();
    StatePanelController& panel = *view.GetStatePanel();

    struct Case {
        int id;
        AddStateReason reason;
        const char* toast;
        engine::Color toastColor;
        engine::Color rowColor;
    };
    const std::vector<Case> adds{
        {2, AddStateReason::ATTACK, "＋毒", View::TOAST_RED, View::CYAN},
        {STATE_HP_BUFF, AddStateReason::SKILL, nullptr, View::TOAST_ORANGE2, View::STANDARD_YELLOW},
        {4, AddStateReason::TIME, nullptr, {}, View::CYAN},
        {5, AddStateReason::SYSTEM, nullptr, {}, View::CYAN},
    };
    std::vector<std::shared_ptr<BuffInfo>> states;
    for (const Case& c : adds) {
        // The pointers are kept because a later removal must name the very state that was added.
        states.push_back(State(fighter, c.id, 20));
        fighter.AddBuff(states.back(), c.reason);
    }
    Step();
    std::vector<ToastSeen> messages = Toasts(view, "MessageToast");
    ASSERT_EQ(messages.size(), 1u) << "one message per 0.05 s";
    EXPECT_EQ(messages[0].text, "＋毒");
    EXPECT_EQ(messages[0].color, View::TOAST_RED);
    Step(0.06f);
    messages = Toasts(view, "MessageToast");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, "＋" + states[1]->GetName());
    EXPECT_EQ(messages[1].color, View::TOAST_ORANGE2);
    Step(0.06f);
    EXPECT_EQ(Toasts(view, "MessageToast").size(), 2u) << "TIME and SYSTEM add rows without a toast";

    ASSERT_EQ(panel.GetCellCount(), 4);
    for (int i = 0; i < 4; ++i) {
        StateCell* cell = panel.GetCell(i);
        EXPECT_EQ(cell->GetText()->GetText(), states[static_cast<std::size_t>(i)]->GetLabel());
        EXPECT_EQ(cell->GetText()->GetColor(), adds[static_cast<std::size_t>(i)].rowColor);
        // Rows stack downwards 32 apart, so the four stand at 0, -32, -64 and -96.
        EXPECT_FLOAT_EQ(cell->GetGameObject().Rect().GetAnchoredPosition().y, -32.0f * static_cast<float>(i));
        EXPECT_EQ(cell->GetImage()->GetSprite(),
                  ResourceManager::GetAddStateIcon(states[static_cast<std::size_t>(i)]->GetIconId()));
    }
    // The listener hears all four states, including the two that showed no toast. STATE_HP_BUFF
    // appears here as 20.
    EXPECT_EQ(listener->lines, (std::vector<std::string>{"add 2", "add 20", "add 4", "add 5"}));

    StepFrames(70);
    EXPECT_EQ(panel.GetCell(0)->GetText()->GetText(), "毒 19秒") << "the countdown reaches the row";

    StepFrames(10);
    // Toasts from before may still be visible, so silence is measured as an unchanged number and
    // not as an empty screen.
    const std::size_t before = Toasts(view, "MessageToast").size();
    fighter.RemoveBuff(states[1], AddStateReason::ATTACK);
    Step();
    EXPECT_EQ(Toasts(view, "MessageToast").size(), before) << "a removal by ATTACK is silent";
    ASSERT_EQ(panel.GetCellCount(), 3);
    // The row that stood at -64 moves up to -32 and the last one from -96 to -64, so no gap stays
    // where the second was.
    EXPECT_FLOAT_EQ(panel.GetCell(1)->GetGameObject().Rect().GetAnchoredPosition().y, -32.0f);
    EXPECT_FLOAT_EQ(panel.GetCell(2)->GetGameObject().Rect().GetAnchoredPosition().y, -64.0f);
    EXPECT_EQ(panel.GetCell(1)->GetText()->GetText(), states[2]->GetLabel());

    fighter.RemoveBuff(states[0], AddStateReason::SKILL);
    Step();
    messages = Toasts(view, "MessageToast");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, "－毒");
    EXPECT_EQ(messages.back().color, View::TOAST_GREEN);

    // With the scene, the remaining states go while the listener still hears them.
    listener->lines.clear();
    engine::Destroy(view.GetGameObject());
    engine::Destroy(listener->GetGameObject());
    Step();
    // The fighter outlives its view, so it must keep neither the states nor a looper once the view
    // is gone.
    EXPECT_TRUE(fighter.GetTmpBuffStatusList().empty());
    EXPECT_EQ(fighter.GetLooper(), nullptr);
}

TEST_F(NoticeView, RebindingEmptiesOnlyTheNormalDamageQueue) {
    auto& view = Place<EnemyActorController>("EnemyView");
    view.SetBattleStatus(&Fighter(60, 60, Referee::ActorId::Enemy), false);
    Script({0, 0, 0, 0, 0, 0});
    // No frame is stepped between the notices and the rebinding, so nothing leaves the queues and
    // each holds three entries. Rebinding drops the plain numbers only; criticals and messages
    // stay waiting.
    for (int i = 0; i < 3; ++i) {
        view.OnDamageHp(1, i, false, DamageReason::ATTACK);
        view.OnDamageHp(1, i, true, DamageReason::ATTACK);
        view.OnAvoid();
    }
    view.SetBattleStatus(&Fighter(60, 60, Referee::ActorId::Enemy), true);
    EXPECT_EQ(view.GetNormalDamageQueueLength(), 0u);
    EXPECT_EQ(view.GetCriticalDamageQueueLength(), 3u);
    EXPECT_EQ(view.GetMessageQueueLength(), 3u);
}

TEST_F(NoticeView, TimeScaleZeroFreezesToastsEffectsAndQueues) {
    auto& fighter = Fighter(64, 64);
    auto& view = Bound<PartyActorController>("PartyView", fighter);
    Script({0, 0, 0, 0});
    view.OnDamageHp(1, 50, true, DamageReason::ATTACK);
    view.OnAvoid();
    // Puts both toasts on screen before time stops, so the test freezes toasts in motion and not
    // just waiting entries.
    Step();
    engine::Time::SetTimeScale(0.0f);
    const std::vector<ToastSeen> before = Toasts(view, "CriticalDamageToast");
    const float y = Shown(view.GetGameObject(), "CriticalDamageToast")[0]->Rect().GetAnchoredPosition().y;
    StepFrames(300);
    EXPECT_EQ(Toasts(view, "CriticalDamageToast").size(), before.size());
    EXPECT_EQ(Toasts(view, "MessageToast").size(), 1u);
    // Compared exactly, since with no game time passing the toast may not move at all in 300
    // frames.
    EXPECT_EQ(Shown(view.GetGameObject(), "CriticalDamageToast")[0]->Rect().GetAnchoredPosition().y, y);
    EXPECT_TRUE(view.IsDamageEffectPlaying(1));
    engine::Time::SetTimeScale(1.0f);
    // Once time runs again everything must finish by itself, which shows that the pause only held
    // the animations and didn't break them off.
    StepFrames(120);
    EXPECT_FALSE(view.IsDamageEffectPlaying(1));
    EXPECT_TRUE(Toasts(view, "CriticalDamageToast").empty());
    EXPECT_TRUE(Toasts(view, "MessageToast").empty());
}

} // namespace
