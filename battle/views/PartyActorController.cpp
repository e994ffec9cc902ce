/*
 * Forwards the player's gauge, status and state events to mListener, maps motions to animator
 * states and builds the death sentence. The listener is fetched anew at each event, and an event
 * without one is dropped. OnDead fills the text that GetDeadReasonText returns, so that text means
 * something only after a death. Damage numbers run in Rise, one coroutine each, which destroys its
 * text when done.
 */
#include "battle/views/PartyActorController.h"

#include <algorithm>

#include "battle/BattleFrame.h"
#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"

ENGINE_REGISTER_COMPONENT(PartyActorController);

void PartyActorController::Bind(engine::Binder& binder) {
    AbstractEffectableActorController::Bind(binder);
    binder.Ref("animator", mAnimator);
    binder.Field("attackDuration", mAttackDuration);
}

void PartyActorController::Play(const char* state) {
    if (mAnimator != nullptr) mAnimator->Play(state);
}

void PartyActorController::AnimationIdle() { Play("Idle"); }

void PartyActorController::AnimationAttack() {
    StartLunge(LUNGE_X, mAttackDuration);
    Play("Attack");
}

void PartyActorController::OnDamageAnimation() { Play("Damage"); }

void PartyActorController::OnChangedHp(int now, int max) {
    if (auto* listener = mListener.Get()) listener->OnChangedHp(now, max);
}

void PartyActorController::OnChangedMp(int now, int max) {
    if (auto* listener = mListener.Get()) listener->OnChangedMp(now, max);
}

void PartyActorController::OnChangedStatus(StatusManager& sm, const Status& before) {
    if (auto* listener = mListener.Get()) listener->OnChangedStatus(sm, before);
}

void PartyActorController::_OnAddState(const BuffInfo& info) {
    if (auto* listener = mListener.Get()) listener->OnAddState(info);
}

void PartyActorController::_OnRemoveState(const BuffInfo& info) {
    if (auto* listener = mListener.Get()) listener->OnRemoveState(info);
}

void PartyActorController::OnDead(int lastDamage, bool isCritical, DamageReason reason) {
    AbstractEffectableActorController::OnDead(lastDamage, isCritical, reason);
    std::string kind;
    switch (reason) {
    case DamageReason::POISON:
        kind = "毒";
        break;
    case DamageReason::COUNTER:
        kind = "反撃";
        break;
    case DamageReason::REFLECTION:
        kind = "反射";
        break;
    default:
        // isCritical counts only here: a critical poison, counter or reflection hit is still named
        // after its cause.
        kind = isCritical ? "クリティカル" : "";
        break;
    }
    std::string name;
    // Without the table the name stays blank and the sentence is still built.
    if (GameTransactionTable* table = MyDatabase::Instance().GetGameTransactionTable()) {
        name = table->GetData().name;
    }
    // For 120 points of poison damage the text starts with 120の毒ダメージを受けて, followed by the name and
    // the ending.
    mDeadReason = StringFormat("{0}の{1}ダメージを受けて{2}は倒れてしまった！", lastDamage, kind, name);
}

void PartyActorController::OnViewDestroyed() {
    AbstractEffectableActorController::OnViewDestroyed();
    // Events that arrive after the view is gone then find no listener.
    mListener = nullptr;
}

void PartyActorController::ShowNormalDamageToast(engine::Text& text) {
    StartTask(Rise(text.GetRef<engine::Text>()));
}

engine::Task PartyActorController::Rise(engine::Ref<engine::Text> text) {
    engine::RectTransform& rect = text->Rect();
    const float x = rect.GetAnchoredPosition().x;
    float t = 0.0f;
    // Tested again after each wait, since the text may be gone by then and rect refers into it.
    while (text) {
        const float f = std::min(t / TOAST_SECONDS, 1.0f);
        // The height is absolute, not added to the text's starting y: at 0.35 s f is 0.5 and y is
        // 30.
        rect.SetAnchoredPosition({x, TOAST_RISE * f});
        if (f >= 1.0f) {
            engine::Destroy(text->GetGameObject());
            co_return;
        }
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}
