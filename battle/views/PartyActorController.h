#pragma once

#include <string>

#include "battle/views/AbstractEffectableActorController.h"
#include "battle/views/PartyActorControllerListener.h"
#include "foundation/ListenerHandle.h"

// The player's character: reports its gauges, status and states to one listener, plays its own
// animation states and composes the death text of the game-over dialog.
// Template reference (besides the base's): animator (states "Idle", "Attack", "Damage").
class PartyActorController : public AbstractEffectableActorController {
public:
    static constexpr float LUNGE_X = -20.0f;
    static constexpr float TOAST_RISE = 60.0f;
    static constexpr float TOAST_SECONDS = 0.7f;

    void Bind(engine::Binder& binder) override;

    // Before SetBattleStatus. A listener that is a scene object is held weakly.
    void SetListener(ListenerHandle<PartyActorControllerListener> listener) {
        mListener = std::move(listener);
    }
    const std::string& GetDeadReasonText() const { return mDeadReason; }

    void SetActorSize(float spriteWidth, float spriteHeight) override {}
    void AnimationIdle() override;
    void AnimationAttack() override;
    void AnimationDead() override {}
    void OnChangedHp(int now, int max) override;
    void OnChangedMp(int now, int max) override;
    void OnChangedStatus(StatusManager& sm, const Status& before) override;
    void OnDead(int lastDamage, bool isCritical, DamageReason reason) override;

protected:
    void OnViewDestroyed() override;
    void _OnAddState(const BuffInfo& info) override;
    void _OnRemoveState(const BuffInfo& info) override;
    void OnDamageAnimation() override;
    float GetNormalDamageToastLoopWait() override { return 0.3f; }
    int GetNormalDamageTextSize() override { return 36; }
    void ShowNormalDamageToast(engine::Text& text) override;

private:
    engine::Task Rise(engine::Ref<engine::Text> text);
    void Play(const char* state);

    float mAttackDuration = 0.1f;
    engine::Animator* mAnimator = nullptr;
    ListenerHandle<PartyActorControllerListener> mListener;
    std::string mDeadReason;
};
