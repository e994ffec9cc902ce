/*
 * Shows what happens to a fighter. The fighter's notices arrive through the listener methods,
 * which refresh the gauges, start short effects and put texts into queues or heal sums. Four
 * endless loops, started when a fighter is bound, drain these at their own pace, copy a hidden
 * text for each entry and hand it to a motion that destroys it at the end. Teardown stops the
 * loops first and detaches the listeners last, so that the removal of the fighter's states is
 * still heard.
 */
#include "battle/views/AbstractEffectableActorController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleFrame.h"
#include "battle/views/StatePanelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "foundation/MyRandom.h"
#include "foundation/ResourceManager.h"
#include "model/combat/BuffInfo.h"
#include "model/combat/StatusManager.h"
#include "ui/DebugDisplay.h"

namespace {

// Motion time runs this many times faster than frame time: one second on screen is 8 units of t in
// PopMotion.
constexpr float TOAST_TIME_RATE = 8.0f;
constexpr float GRAVITY = 4.9f;
// A limit for the counter in PopMotion, not always a number of frames. Critical numbers count by 1
// and go at 43; other texts count by 2 and go at 44, after 22 counted frames.
constexpr int TOAST_FRAMES_AFTER_TOP = 42;

// Heal reasons are used as array indexes, so a value outside the range must be caught before it
// reaches a buffer.
bool IsValidHealReason(HealReason reason) {
    const int r = static_cast<int>(reason);
    return r >= 0 && r < AbstractEffectableActorController::HEAL_REASON_COUNT;
}

} // namespace

const char* AbstractEffectableActorController::DamageSound(int animationId) {
    if (animationId == 8) return Define::SOUND_BATTLE_9;
    if (animationId == 9) return Define::SOUND_BATTLE_10;
    return Define::SOUND_BATTLE_1;
}

void AbstractEffectableActorController::Bind(engine::Binder& binder) {
    AbstractActorController::Bind(binder);
    binder.Ref("effectAnimator", mEffectAnimator);
    binder.Ref("normalDamageToastBase", mNormalDamageToastBase);
    binder.Ref("criticalDamageToastBase", mCriticalDamageToastBase);
    binder.Ref("messageToastBase", mMessageToastBase);
    binder.Ref("healToastBase", mHealToastBase);
    binder.Ref("statePanel", mStatePanel);
}

void AbstractEffectableActorController::OnDestroy() {
    if (mViewDestroyed) return;
    // Set before the teardown starts: the state removals it causes come back as notices, which
    // must already see a closing view and queue no texts. It also makes a second call do nothing.
    mViewDestroyed = true;
    OnViewDestroyed();
}

// True from the moment the view or its object is marked for destruction, which can be before
// OnDestroy runs.
bool AbstractEffectableActorController::IsViewClosing() const {
    return mViewDestroyed || IsMarkedForDestroy() || GetGameObject().IsMarkedForDestroy();
}

void AbstractEffectableActorController::OnViewDestroyed() {
    StopLoops();
    StatusManager* fighter = mBattleStatus;
    if (fighter == nullptr) return;
    fighter->StopAutoHealLoop();
    // The player's fighter lives for the whole process: battle states must not outlive the battle.
    fighter->RemoveAllAddStates(AddStateReason::SYSTEM);
    // Detached only after the states are removed, so that the state panel and the derived view
    // hear of each removal. Past this point the fighter holds no pointer to this view from the
    // binding.
    fighter->SetActionNoticeListener(nullptr);
    fighter->SetOnChangedStatusListener(nullptr);
    fighter->SetLooper(nullptr);
}

void AbstractEffectableActorController::SetBattleStatus(StatusManager* battleStatus) {
    AbstractActorController::SetBattleStatus(battleStatus);
    if (battleStatus == nullptr) return;
    // The listeners and the looper are in place before the heal loop and the buff check start, so
    // notices raised by these reach this view.
    battleStatus->SetActionNoticeListener(this);
    battleStatus->SetOnChangedStatusListener(this);
    battleStatus->SetLooper(this);
    battleStatus->StartAutoHealLoop();
    battleStatus->CheckSpecialTmpBuffs();
    // Shows the new fighter's values at once instead of waiting for the first change.
    OnChangedHp(battleStatus->GetNowHp(), battleStatus->GetMaxHp());
    OnChangedMp(battleStatus->GetNowMp(), battleStatus->GetMaxMp());
    // Only the waiting normal damage numbers are dropped; the other queues and the heal sums keep
    // their entries across a rebinding.
    mNormalDamageToastInfoList.clear();
    StartLoops();
}

void AbstractEffectableActorController::StartLoops() {
    // A view can be bound again while its loops run. Without these checks a second loop would take
    // from the same queue and double its pace.
    if (!mNormalDamageToastLoop.IsRunning())
        mNormalDamageToastLoop = StartTask(ToastQueueLoop(ToastKind::Normal));
    if (!mCriticalDamageToastLoop.IsRunning())
        mCriticalDamageToastLoop = StartTask(ToastQueueLoop(ToastKind::Critical));
    if (!mMessageToastLoop.IsRunning()) mMessageToastLoop = StartTask(ToastQueueLoop(ToastKind::Message));
    if (!mHealToastLoop.IsRunning()) mHealToastLoop = StartTask(HealToastLoop());
}

void AbstractEffectableActorController::StopLoops() {
    mNormalDamageToastLoop.Stop();
    mCriticalDamageToastLoop.Stop();
    mMessageToastLoop.Stop();
    mHealToastLoop.Stop();
}

void AbstractEffectableActorController::RecvAction(BattleAction& action) {
    if (mBattleStatus != nullptr) mBattleStatus->RecvAction(action);
}

// Sizes are rounded down: a normal size of 25 gives 37.5, so 37.
int AbstractEffectableActorController::GetCriticalDamageTextSize() {
    return static_cast<int>(std::floor(1.5f * static_cast<float>(GetNormalDamageTextSize())));
}
int AbstractEffectableActorController::GetMessageTextSize() {
    return static_cast<int>(std::floor(0.8f * static_cast<float>(GetNormalDamageTextSize())));
}
int AbstractEffectableActorController::GetHealTextSize() {
    return static_cast<int>(std::floor(0.7f * static_cast<float>(GetNormalDamageTextSize())));
}

void AbstractEffectableActorController::PushMessage(std::string text, engine::Color color) {
    mMessageToastInfoList.push_back({std::move(text), color, GetMessageTextSize()});
}

void AbstractEffectableActorController::OnDamageHp(int animationId, int value, bool isCritical,
                                                   DamageReason reason) {
    if (IsViewClosing()) return;
    switch (reason) {
    case DamageReason::ATTACK:
    case DamageReason::SKILL:
        // The effect may be skipped while the same one is still playing, but the number below is
        // queued for each hit.
        AnimationDamage(animationId);
        if (isCritical) {
            mCriticalDamageToastInfoList.push_back(
                {std::to_string(value), PURE_RED, GetCriticalDamageTextSize()});
        } else {
            mNormalDamageToastInfoList.push_back({std::to_string(value), WHITE, GetNormalDamageTextSize()});
        }
        break;
    case DamageReason::POISON:
        PushMessage("毒ダメージ " + std::to_string(value), TOAST_MAGENTA);
        break;
    case DamageReason::COUNTER:
        PushMessage("反撃ダメージ " + std::to_string(value), TOAST_GRAY);
        break;
    case DamageReason::REFLECTION:
        PushMessage("反射ダメージ " + std::to_string(value), TOAST_GRAY);
        break;
    default:
        DebugDisplay::ShowMessage("謎ダメージ発生！ animId=" + std::to_string(animationId) +
                                  " val=" + std::to_string(value));
        break;
    }
    // Read from the fighter rather than worked out from value, and done for each damage reason,
    // even an unknown one.
    if (mBattleStatus != nullptr) OnChangedHp(mBattleStatus->GetNowHp(), mBattleStatus->GetMaxHp());
}

void AbstractEffectableActorController::OnDamageMp(int value, bool isCritical, DamageReason reason) {
    if (IsViewClosing() || mBattleStatus == nullptr) return;
    OnChangedMp(mBattleStatus->GetNowMp(), mBattleStatus->GetMaxMp());
}

void AbstractEffectableActorController::OnAvoid() {
    if (IsViewClosing()) return;
    PushMessage("回避", TOAST_YELLOW);
}

void AbstractEffectableActorController::OnCounter() {
    if (IsViewClosing()) return;
    PushMessage("反撃", TOAST_ORANGE);
    AnimationCounter();
}

void AbstractEffectableActorController::OnHealHp(int value, HealReason reason) {
    if (IsViewClosing() || value == 0) return;
    AddHeal(mHealHpValueBuffer, value, reason);
    if (mBattleStatus != nullptr) OnChangedHp(mBattleStatus->GetNowHp(), mBattleStatus->GetMaxHp());
}

void AbstractEffectableActorController::OnHealMp(int value, HealReason reason) {
    if (IsViewClosing() || value == 0) return;
    AddHeal(mHealMpValueBuffer, value, reason);
    if (mBattleStatus != nullptr) OnChangedMp(mBattleStatus->GetNowMp(), mBattleStatus->GetMaxMp());
}

// Sums heals by reason until the heal loop shows them: 10 and then 15 for the same reason before
// its turn appear as one HP+25. An unknown reason is logged and left out of the texts, while the
// caller still refreshes the gauge.
void AbstractEffectableActorController::AddHeal(std::array<int, HEAL_REASON_COUNT>& buffer, int value,
                                                HealReason reason) {
    if (!IsValidHealReason(reason)) {
        Log::E("heal of an unknown reason " + std::to_string(static_cast<int>(reason)) + " not shown");
        return;
    }
    buffer[static_cast<std::size_t>(reason)] += value;
    // Heals for other reasons show their text without the effect.
    if (reason == HealReason::AUTO || reason == HealReason::REGENERATE || reason == HealReason::SKILL) {
        AnimationHeal();
    }
}

void AbstractEffectableActorController::OnAddState(const BuffInfo& info, AddStateReason reason) {
    if (IsViewClosing()) return;
    if (reason == AddStateReason::ATTACK || reason == AddStateReason::SKILL) {
        PushMessage("＋" + info.GetName(), info.IsBuff() ? TOAST_ORANGE2 : TOAST_RED);
    }
    // A cell is added whatever the reason, even when no text is shown, because later updates and
    // removals address the panel by index and the positions must match.
    if (mStatePanel != nullptr) {
        mStatePanel->AddCell(ResourceManager::GetAddStateIcon(info.GetIconId()), info.GetLabel(),
                             info.IsBuff() ? STANDARD_YELLOW : CYAN);
    }
    _OnAddState(info);
}

void AbstractEffectableActorController::OnUpdateState(int index, const BuffInfo& info) {
    if (IsViewClosing()) return;
    if (mStatePanel != nullptr) mStatePanel->UpdateSell(index, info.GetLabel());
}

void AbstractEffectableActorController::OnRemoveState(int index, const BuffInfo& info,
                                                      AddStateReason reason) {
    // Also heard during the teardown, where only the panel and the listener still care.
    if (!IsViewClosing() && (reason == AddStateReason::SKILL || reason == AddStateReason::TIME)) {
        PushMessage("－" + info.GetName(), info.IsBuff() ? TOAST_GRAY : TOAST_GREEN);
    }
    if (mStatePanel != nullptr) mStatePanel->RemoveSell(index);
    _OnRemoveState(info);
}

void AbstractEffectableActorController::OnDead(int lastDamage, bool isCritical, DamageReason reason) {
    // Done even while the view is closing, since it concerns the fighter and not the screen.
    if (mBattleStatus != nullptr) mBattleStatus->StopAutoHealLoop();
    if (IsViewClosing()) return;
    AnimationDead();
}

bool AbstractEffectableActorController::IsDamageEffectPlaying(int animationId) const {
    return animationId >= 0 && animationId < WEAPON_ANIMATION_COUNT &&
           mIsAnimationDamage[static_cast<std::size_t>(animationId)];
}

int AbstractEffectableActorController::GetHealHpBuffer(HealReason reason) const {
    return IsValidHealReason(reason) ? mHealHpValueBuffer[static_cast<std::size_t>(reason)] : 0;
}

int AbstractEffectableActorController::GetHealMpBuffer(HealReason reason) const {
    return IsValidHealReason(reason) ? mHealMpValueBuffer[static_cast<std::size_t>(reason)] : 0;
}

// Returns false and starts nothing while the flag is set. Without an effect animator the flag is
// still held for the full time, so callers are limited in the same way.
bool AbstractEffectableActorController::StartEffect(bool& busy, const std::string& state, float seconds) {
    if (busy) return false;
    busy = true;
    engine::Ref<engine::GameObject> effect;
    if (mEffectAnimator != nullptr) {
        engine::GameObject& base = mEffectAnimator->GetGameObject();
        engine::GameObject& copy = engine::Instantiate(base, base.GetParent());
        copy.SetActive(true);
        if (auto* animator = copy.GetComponent<engine::Animator>()) animator->Play(state);
        effect = copy.GetRef();
    }
    // The flag is captured by reference and cleared later, so callers must pass a member of this
    // view, never a local variable. The copy is held through a Ref and tested, as it may be gone
    // before the delay ends.
    PostDeley(
        [&busy, effect] {
            busy = false;
            if (effect) engine::Destroy(*effect);
        },
        seconds);
    return true;
}

void AbstractEffectableActorController::AnimationDamage(int animationId) {
    if (animationId < 0 || animationId >= WEAPON_ANIMATION_COUNT) {
        Log::E("hit effect of an unknown weapon animation " + std::to_string(animationId) + " not played");
        return;
    }
    bool& busy = mIsAnimationDamage[static_cast<std::size_t>(animationId)];
    // Tested here as well as in StartEffect, so that a repeated hit also skips the sound and
    // OnDamageAnimation. Each weapon id has its own flag, so hits with different ids can overlap.
    if (busy) return;
    AudioManager::PlaySound(DamageSound(animationId));
    StartEffect(busy, "Weapon_" + std::to_string(animationId), DAMAGE_EFFECT_SECONDS);
    OnDamageAnimation();
}

void AbstractEffectableActorController::AnimationCounter() {
    StartEffect(mIsAnimationCounter, "Counter", COUNTER_EFFECT_SECONDS);
}

void AbstractEffectableActorController::AnimationHeal() {
    StartEffect(mIsAnimationHeal, "Heal", HEAL_EFFECT_SECONDS);
}

// Copies the hidden base beside it and makes the copy visible. Returns null without a base; the
// loops then discard the entry but keep their usual wait.
engine::Text* AbstractEffectableActorController::MakeToast(engine::Text* base, const ToastInfo& info) {
    if (base == nullptr) return nullptr;
    engine::GameObject& copy = engine::Instantiate(base->GetGameObject(), base->GetGameObject().GetParent());
    copy.SetActive(true);
    auto* text = copy.GetComponent<engine::Text>();
    text->SetText(info.text);
    text->SetColor(info.color);
    text->SetFontSize(info.size);
    return text;
}

// One loop body serves three queues. The kind picks the queue and the base text once at the start;
// the queue is held by reference, so entries pushed later are seen.
engine::Task AbstractEffectableActorController::ToastQueueLoop(ToastKind kind) {
    std::deque<ToastInfo>& queue = kind == ToastKind::Normal     ? mNormalDamageToastInfoList
                                   : kind == ToastKind::Critical ? mCriticalDamageToastInfoList
                                                                 : mMessageToastInfoList;
    engine::Text* base = kind == ToastKind::Normal     ? mNormalDamageToastBase
                         : kind == ToastKind::Critical ? mCriticalDamageToastBase
                                                       : mMessageToastBase;
    while (true) {
        if (queue.empty()) {
            co_await engine::NextFrame();
            continue;
        }
        // Copied before the pop, which destroys the entry in the queue.
        const ToastInfo info = queue.front();
        queue.pop_front();
        float wait = MESSAGE_TOAST_WAIT;
        if (engine::Text* text = MakeToast(base, info)) {
            switch (kind) {
            case ToastKind::Normal:
                ShowNormalDamageToast(*text);
                break;
            case ToastKind::Critical:
                StartCriticalMotion(*text);
                break;
            case ToastKind::Message:
                StartMessageMotion(*text, true);
                break;
            }
        }
        // Asked again after each number, so the derived view decides the gap each time. The wait
        // separates the starts of two texts, not the end of one from the start of the next, so
        // they can overlap.
        if (kind == ToastKind::Normal) wait = GetNormalDamageToastLoopWait();
        if (kind == ToastKind::Critical) wait = CRITICAL_TOAST_WAIT;
        co_await engine::WaitSeconds(wait);
    }
}

// Goes through the reasons in order and joins the HP and MP of one reason in a single line. A
// reason with nothing to show costs no wait; if all six have something, a round takes 6 x 0.2 =
// 1.2 seconds plus a frame.
engine::Task AbstractEffectableActorController::HealToastLoop() {
    while (true) {
        for (std::size_t r = 0; r < HEAL_REASON_COUNT; ++r) {
            const int hp = mHealHpValueBuffer[r];
            const int mp = mHealMpValueBuffer[r];
            if (hp <= 0 && mp <= 0) continue;
            std::string line;
            if (hp > 0) {
                line += " <color=#ffae19>HP+" + std::to_string(hp) + "</color> ";
                // Cleared before the wait below, so a heal that arrives during it starts a new sum
                // and is not lost.
                mHealHpValueBuffer[r] = 0;
            }
            if (mp > 0) {
                line += " <color=#00ff7f>MP+" + std::to_string(mp) + "</color> ";
                mHealMpValueBuffer[r] = 0;
            }
            if (engine::Text* text = MakeToast(mHealToastBase, {line, WHITE, GetHealTextSize()})) {
                StartMessageMotion(*text, false);
            }
            co_await engine::WaitSeconds(HEAL_TOAST_WAIT);
        }
        // Needed even when lines were shown or none were: without a pause here an empty round
        // would spin forever and block the frame.
        co_await engine::NextFrame();
    }
}

// Up to an eighth of the view's width to either side: a width of 400 gives a range of 50.
float AbstractEffectableActorController::RandomShiftX() {
    const int range = static_cast<int>(0.125f * Rect().GetWidth());
    const float shift = static_cast<float>(MyRandom::Get(range));
    return MyRandom::CoinToss() ? shift : -shift;
}

void AbstractEffectableActorController::StartCriticalMotion(engine::Text& text) {
    // Each text gets its own task, so the queue loop goes on while earlier texts are still moving.
    StartTask(PopMotion(text.GetRef<engine::Text>(), true, true));
}

void AbstractEffectableActorController::StartMessageMotion(engine::Text& text, bool shiftX) {
    StartTask(PopMotion(text.GetRef<engine::Text>(), false, shiftX));
}

// A text pops up, then lingers while a frame counter runs out: a critical number rises by half a
// unit per frame after its top, a message or heal line (whose rise must beat 2 units a frame to
// count) by two units.
engine::Task AbstractEffectableActorController::PopMotion(engine::Ref<engine::Text> text, bool isCritical,
                                                          bool shiftX) {
    engine::RectTransform& rect = text->Rect();
    const engine::Vector2 start = rect.GetAnchoredPosition();
    // The shift is drawn once, so the text rises in a straight line.
    const float x = shiftX ? start.x + RandomShiftX() : start.x;
    const float y0 = start.y;
    const float v = isCritical ? 20.0f : 40.0f;
    const float minRise = isCritical ? 0.0f : 2.0f;
    const int countStep = isCritical ? 1 : 2;
    float t = 0.0f;
    float top = y0;
    int count = 0;
    rect.SetAnchoredPosition({x, y0});
    // The Ref turns false if something else destroys the text, which ends the motion.
    while (text) {
        // Height of a throw with starting speed v. At 20 the curve peaks at t = 20 / 9.8, about
        // 2.04, which is roughly 0.26 seconds on screen and 20.4 units up; at 40 it peaks after
        // about 0.51 seconds at 81.6 units.
        const float y = y0 + v * t - GRAVITY * t * t;
        // The first pass has t = 0 and no rise, so it already counts one step. top is not raised
        // in the other branch, so slow rises of a message add up and can pass the 2 units a frame
        // later; the count goes on from where it was.
        if (y > top && y - top > minRise) {
            top = y;
            rect.SetAnchoredPosition({x, y});
        } else {
            count += countStep;
            if (count > TOAST_FRAMES_AFTER_TOP) {
                engine::Destroy(text->GetGameObject());
                co_return;
            }
            // Whole-number division, so a critical number moves up one unit every second counted
            // frame and ends 21 units above its top; other texts reach 42.
            const int lift = isCritical ? count / 2 : count;
            rect.SetAnchoredPosition({x, top + static_cast<float>(lift)});
        }
        // The throw follows elapsed time, while the counter above goes by passes of the loop, so
        // the lingering part gets shorter at a higher frame rate.
        t += engine::Time::DeltaTime() * TOAST_TIME_RATE;
        co_await battle::NextPlayingFrame();
    }
}
