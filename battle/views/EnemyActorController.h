#pragma once

#include <vector>

#include "battle/views/AbstractEffectableActorController.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class GaugeController;
class ShakeController;

// The current enemy: sizes its picture (bosses larger), puts the HP gauge panel and the panels that
// follow it beside the picture, shows the name, shakes on hits and vanishes on death.
// Template references (besides the base's): name (Text), hpGauge, xMovePanels (objects whose x
// follows the gauge), shakeController, gaugePanel.
class EnemyActorController : public AbstractEffectableActorController {
public:
    static constexpr float DEAD_DURATION = 0.2f;
    static constexpr float LUNGE_X = 20.0f;
    static constexpr float MAX_WIDTH = 608.0f;
    static constexpr float MAX_HEIGHT = 496.0f;

    void Bind(engine::Binder& binder) override;

    void SetName(const std::string& name);
    // Keeps isBoss first, so the sizing sees it.
    void SetBattleStatus(StatusManager* battleStatus, bool isBoss);
    void SetBattleStatus(StatusManager* battleStatus) override;
    bool IsBoss() const { return mIsBoss; }

    void SetActorSize(float spriteWidth, float spriteHeight) override;
    void AnimationIdle() override {}
    void AnimationAttack() override;
    void AnimationDead() override;
    void OnChangedHp(int now, int max) override;
    void OnChangedMp(int now, int max) override {}
    void OnChangedStatus(StatusManager& sm, const Status& before) override;

    engine::GameObject* GetGaugePanel() const { return mGaugePanel; }

protected:
    void _OnAddState(const BuffInfo& info) override {}
    void _OnRemoveState(const BuffInfo& info) override {}
    void OnDamageAnimation() override;
    float GetNormalDamageToastLoopWait() override { return 0.05f; }
    int GetNormalDamageTextSize() override { return 46; }
    void ShowNormalDamageToast(engine::Text& text) override;

private:
    engine::Task Arc(engine::Ref<engine::Text> text);
    engine::Task Vanish();

    engine::Text* mName = nullptr;
    GaugeController* mHpGauge = nullptr;
    std::vector<engine::GameObject*> mXMovePanels;
    ShakeController* mShakeController = nullptr;
    engine::GameObject* mGaugePanel = nullptr;
    bool mIsBoss = false;
    float mAttackDuration = 0.1f;
    engine::TaskHandle mVanish;
};
