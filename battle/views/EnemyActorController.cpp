/*
 * Turns battle events into what the enemy's picture and gauge show. Setting a battle status first
 * undoes the previous death effect, and the boss flag decides the scale SetActorSize uses, so the
 * flag must be stored before the sizing. HP events go straight to the gauge, while motions run as
 * coroutines: Vanish is held in mVanish so that it can be stopped, and Arc runs once for each
 * damage number and destroys its text at the end.
 */
#include "battle/views/EnemyActorController.h"

#include <algorithm>

#include "battle/BattleFrame.h"
#include "battle/views/ShakeController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MyRandom.h"
#include "model/combat/StatusManager.h"
#include "ui/GaugeController.h"

ENGINE_REGISTER_COMPONENT(EnemyActorController);

void EnemyActorController::Bind(engine::Binder& binder) {
    AbstractEffectableActorController::Bind(binder);
    binder.Ref("name", mName);
    binder.Ref("hpGauge", mHpGauge);
    binder.RefList("xMovePanels", mXMovePanels);
    binder.Ref("shakeController", mShakeController);
    binder.Ref("gaugePanel", mGaugePanel);
    binder.Field("attackDuration", mAttackDuration);
}

void EnemyActorController::SetName(const std::string& name) {
    if (mName != nullptr) mName->SetText(name);
}

void EnemyActorController::SetBattleStatus(StatusManager* battleStatus, bool isBoss) {
    mIsBoss = isBoss;
    SetBattleStatus(battleStatus);
}

void EnemyActorController::SetBattleStatus(StatusManager* battleStatus) {
    // A vanish still running would go on writing its fading colour and squeezed scale over the
    // reset below.
    mVanish.Stop();
    AbstractEffectableActorController::SetBattleStatus(battleStatus);
    if (mCharaImage == nullptr) return;
    mCharaImage->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
    mCharaImage->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

void EnemyActorController::SetActorSize(float spriteWidth, float spriteHeight) {
    const float f = mIsBoss ? 5.0f : 3.0f;
    const float w = f * spriteWidth;
    const float h = f * spriteHeight;
    // One factor for both axes keeps the proportions: a 100 x 200 sprite becomes 300 x 600 at
    // factor 3, s is 496 / 600, and the picture ends at 248 x 496.
    const float s = std::min(w > MAX_WIDTH ? MAX_WIDTH / w : 1.0f, h > MAX_HEIGHT ? MAX_HEIGHT / h : 1.0f);
    const float width = w * s;
    const float height = h * s;
    Rect().SetSize({width, height});
    // Above the threshold this equals 0.2 * width - 48, which is 0 at 240, so the panel does not
    // jump there; a width of 248 gives 1.6.
    const float gx = width > 240.0f ? 0.5f * width - (0.3f * width + 48.0f) : 0.0f;
    const float gy = height > 480.0f ? (height - 480.0f) / 5.0f - 12.0f : -12.0f;
    if (mGaugePanel != nullptr) mGaugePanel->Rect().SetAnchoredPosition({gx, gy});
    for (engine::GameObject* panel : mXMovePanels) {
        if (panel == nullptr) continue;
        panel->Rect().SetAnchoredPosition({gx, panel->Rect().GetAnchoredPosition().y});
    }
}

void EnemyActorController::AnimationAttack() { StartLunge(LUNGE_X, mAttackDuration); }

void EnemyActorController::OnDamageAnimation() {
    if (mShakeController != nullptr) mShakeController->Shake(0.15f, 10.0f, 10.0f);
}

void EnemyActorController::OnChangedHp(int now, int max) {
    if (mHpGauge != nullptr) mHpGauge->SetGauge(static_cast<float>(now), static_cast<float>(max));
}

void EnemyActorController::OnChangedStatus(StatusManager& sm, const Status& before) {
    if (mHpGauge != nullptr) {
        mHpGauge->SetGauge(static_cast<float>(sm.GetNowHp()), static_cast<float>(sm.GetMaxHp()));
    }
}

void EnemyActorController::AnimationDead() {
    mVanish.Stop();
    mVanish = StartTask(Vanish());
}

engine::Task EnemyActorController::Vanish() {
    if (mCharaImage == nullptr) co_return;
    engine::RectTransform& rect = mCharaImage->Rect();
    const engine::Vector3 scale = rect.GetLocalScale();
    engine::Color color = mCharaImage->GetColor();
    float t = 0.0f;
    while (true) {
        const float k = 1.0f - std::min(t / DEAD_DURATION, 1.0f);
        color.a = k;
        mCharaImage->SetColor(color);
        // The height shrinks with k from the scale found at the start, while the width flickers at
        // random. At 0.1 s k is 0.5, so the picture is half as tall and half transparent.
        rect.SetLocalScale({battle::RandomRange(0.8f, 1.5f), k * scale.y, scale.z});
        if (k <= 0.0f) co_return;
        co_await battle::NextPlayingFrame();
        t += engine::Time::DeltaTime();
    }
}

void EnemyActorController::ShowNormalDamageToast(engine::Text& text) {
    engine::RectTransform& rect = text.Rect();
    const engine::Vector2 at = rect.GetAnchoredPosition();
    const float y0 = at.y + static_cast<float>(MyRandom::Get(static_cast<int>(0.5f * Rect().GetHeight())));
    const float dx = static_cast<float>(MyRandom::Get(static_cast<int>(0.125f * Rect().GetWidth())));
    const float x0 = MyRandom::CoinToss() ? at.x + dx : at.x - dx;
    // Arc takes its start point from the text, so the offset has to be applied before the task
    // starts.
    rect.SetAnchoredPosition({x0, y0});
    StartTask(Arc(text.GetRef<engine::Text>()));
}

engine::Task EnemyActorController::Arc(engine::Ref<engine::Text> text) {
    constexpr float VY = 40.0f;
    constexpr float VX = -10.0f;
    constexpr float FALL = 200.0f;
    engine::RectTransform& rect = text->Rect();
    const engine::Vector2 start = rect.GetAnchoredPosition();
    const float floor = start.y - FALL;
    float t = 0.0f;
    float top = start.y;
    // The text may be destroyed while the task waits, so the handle is tested again before each
    // use.
    while (text) {
        // t runs 16 times as fast as game seconds. The number peaks about 82 units up near t = 4.1
        // and passes the floor near t = 11.7, roughly 0.73 s after the start.
        const float y = start.y + VY * t - 4.9f * t * t;
        if (y > top) {
            top = y;
        } else if (y < floor) {
            engine::Destroy(text->GetGameObject());
            co_return;
        }
        rect.SetAnchoredPosition({start.x + VX * t, y});
        t += engine::Time::DeltaTime() * 16.0f;
        co_await battle::NextPlayingFrame();
    }
}
