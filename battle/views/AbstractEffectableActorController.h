#pragma once

#include <array>
#include <deque>
#include <string>

#include "battle/views/AbstractActorController.h"
#include "battle/views/OnEffectableActorEventListener.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "model/combat/ActionNoticeListener.h"
#include "model/combat/Actor.h"
#include "model/combat/OnChangedStatusListener.h"

namespace engine {
class Animator;
class GameObject;
class Text;
} // namespace engine
class StatePanelController;

// Base of the party and enemy views: hears everything that happens to its fighter and shows it as
// hit, counter and heal effects with their sounds, floating texts in four queues (normal damage,
// critical damage, messages, heals) and the state panel.
// Template references (besides the base's): effectAnimator (hidden effect with the states
// "Weapon_0" to "Weapon_9", "Counter" and "Heal"), normalDamageToastBase, criticalDamageToastBase,
// messageToastBase, healToastBase (hidden Texts), statePanel.
class AbstractEffectableActorController : public AbstractActorController,
                                          public Actor,
                                          public ActionNoticeListener,
                                          public OnEffectableActorEventListener,
                                          public OnChangedStatusListener {
public:
    struct ToastInfo {
        std::string text;
        engine::Color color;
        int size = 0;
    };

    static constexpr engine::Color TOAST_RED{1.0f, 0.6f, 0.6f, 1.0f};
    static constexpr engine::Color TOAST_MAGENTA{0.925f, 0.459f, 0.925f, 1.0f};
    static constexpr engine::Color TOAST_GRAY{0.855f, 0.855f, 0.855f, 1.0f};
    static constexpr engine::Color TOAST_YELLOW{1.0f, 1.0f, 0.5f, 1.0f};
    static constexpr engine::Color TOAST_ORANGE{1.0f, 0.808f, 0.298f, 1.0f};
    static constexpr engine::Color TOAST_ORANGE2{1.0f, 0.682f, 0.098f, 1.0f};
    static constexpr engine::Color TOAST_GREEN{0.447f, 1.0f, 0.725f, 1.0f};
    static constexpr engine::Color PURE_RED{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color STANDARD_YELLOW{1.0f, 0.922f, 0.016f, 1.0f};
    static constexpr engine::Color CYAN{0.0f, 1.0f, 1.0f, 1.0f};

    static constexpr int WEAPON_ANIMATION_COUNT = 10;
    static constexpr int HEAL_REASON_COUNT = 6;
    static constexpr float DAMAGE_EFFECT_SECONDS = 0.3f;
    static constexpr float COUNTER_EFFECT_SECONDS = 0.21f;
    static constexpr float HEAL_EFFECT_SECONDS = 0.22f;
    static constexpr float CRITICAL_TOAST_WAIT = 0.25f;
    static constexpr float MESSAGE_TOAST_WAIT = 0.05f;
    static constexpr float HEAL_TOAST_WAIT = 0.2f;
    // The sound of each weapon animation id.
    static const char* DamageSound(int animationId);

    void Bind(engine::Binder& binder) override;
    void OnDestroy() override;

    void SetBattleStatus(StatusManager* battleStatus) override;
    void AnimationDamage(int animationId) override;
    void AnimationCounter() override;
    void AnimationHeal() override;

    // Actor
    void RecvAction(BattleAction& action) override;
    bool IsAlive() const override { return AbstractActorController::IsAlive(); }

    // ActionNoticeListener
    void OnDamageHp(int animationId, int value, bool isCritical, DamageReason reason) override;
    void OnDamageMp(int value, bool isCritical, DamageReason reason) override;
    void OnAvoid() override;
    void OnCounter() override;
    void OnHealHp(int value, HealReason reason) override;
    void OnHealMp(int value, HealReason reason) override;
    void OnAddState(const BuffInfo& info, AddStateReason reason) override;
    void OnUpdateState(int index, const BuffInfo& info) override;
    void OnRemoveState(int index, const BuffInfo& info, AddStateReason reason) override;
    void OnDead(int lastDamage, bool isCritical, DamageReason reason) override;

    // Font sizes of the four toast kinds, from the normal size S: S, 1.5 S, 0.8 S, 0.7 S.
    int GetCriticalDamageTextSize();
    int GetMessageTextSize();
    int GetHealTextSize();

    bool IsDamageEffectPlaying(int animationId) const;
    bool IsCounterEffectPlaying() const { return mIsAnimationCounter; }
    bool IsHealEffectPlaying() const { return mIsAnimationHeal; }
    int GetHealHpBuffer(HealReason reason) const;
    int GetHealMpBuffer(HealReason reason) const;
    std::size_t GetNormalDamageQueueLength() const { return mNormalDamageToastInfoList.size(); }
    std::size_t GetCriticalDamageQueueLength() const { return mCriticalDamageToastInfoList.size(); }
    std::size_t GetMessageQueueLength() const { return mMessageToastInfoList.size(); }
    StatePanelController* GetStatePanel() const { return mStatePanel; }

protected:
    // With the scene: the loops end, the fighter's auto heal stops, its timed states that are not
    // permanent are removed (reported while every object still exists) and it forgets this view.
    virtual void OnViewDestroyed();
    virtual void _OnAddState(const BuffInfo& info) = 0;
    virtual void _OnRemoveState(const BuffInfo& info) = 0;
    virtual void OnDamageAnimation() = 0;
    virtual float GetNormalDamageToastLoopWait() = 0;
    virtual int GetNormalDamageTextSize() = 0;
    // Starts the motion of one normal damage text, which ends by destroying the text.
    virtual void ShowNormalDamageToast(engine::Text& text) = 0;

    // The critical, message and heal motions, on this view's time.
    void StartCriticalMotion(engine::Text& text);
    void StartMessageMotion(engine::Text& text, bool shiftX);
    // True once the view is being torn down: notices then change nothing on screen.
    bool IsViewClosing() const;

private:
    engine::Text* MakeToast(engine::Text* base, const ToastInfo& info);
    void PushMessage(std::string text, engine::Color color);
    enum class ToastKind { Normal, Critical, Message };

    // Plays one effect copy in `state` unless `busy`; the flag clears and the copy goes after `seconds`.
    bool StartEffect(bool& busy, const std::string& state, float seconds);
    void AddHeal(std::array<int, HEAL_REASON_COUNT>& buffer, int value, HealReason reason);
    void StartLoops();
    void StopLoops();
    float RandomShiftX();

    engine::Task ToastQueueLoop(ToastKind kind);
    engine::Task HealToastLoop();
    engine::Task PopMotion(engine::Ref<engine::Text> text, bool isCritical, bool shiftX);

    engine::Animator* mEffectAnimator = nullptr;
    engine::Text* mNormalDamageToastBase = nullptr;
    engine::Text* mCriticalDamageToastBase = nullptr;
    engine::Text* mMessageToastBase = nullptr;
    engine::Text* mHealToastBase = nullptr;
    StatePanelController* mStatePanel = nullptr;
    std::deque<ToastInfo> mNormalDamageToastInfoList;
    std::deque<ToastInfo> mCriticalDamageToastInfoList;
    std::deque<ToastInfo> mMessageToastInfoList;
    std::array<int, HEAL_REASON_COUNT> mHealHpValueBuffer{};
    std::array<int, HEAL_REASON_COUNT> mHealMpValueBuffer{};
    engine::TaskHandle mNormalDamageToastLoop;
    engine::TaskHandle mCriticalDamageToastLoop;
    engine::TaskHandle mMessageToastLoop;
    engine::TaskHandle mHealToastLoop;
    std::array<bool, WEAPON_ANIMATION_COUNT> mIsAnimationDamage{};
    bool mIsAnimationCounter = false;
    bool mIsAnimationHeal = false;
    bool mViewDestroyed = false;
};
