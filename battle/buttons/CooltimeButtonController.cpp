/*
 * Runs a button that locks itself after a tap until its cool time has passed. OnClick sets the
 * lock, runs the action and starts Cooldown, which shrinks the shade and releases the lock.
 * Interactability is a separate gate, which derived buttons drive through SetInteractable, and the
 * pass-through flag is a third.
 */
#include "battle/buttons/CooltimeButtonController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(CooltimeButtonController);

void CooltimeButtonController::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("button", mButton);
    binder.Ref("icon", mIcon);
    binder.Ref("shade", mShade);
}

void CooltimeButtonController::OnStart() {
    if (mButton != nullptr) mButton->AddClickListener([this] { OnClick(); });
}

// Leaves a running cool-down and the current pass-through flag alone; a new `needThrough` takes
// effect at the next SetThrough.
void CooltimeButtonController::SetButton(std::shared_ptr<const engine::Sprite> icon, float coolTime,
                                         bool needThrough, std::function<void()> action) {
    if (mIcon != nullptr) mIcon->SetSprite(std::move(icon));
    mCoolTime = coolTime;
    mIsNeedThrough = needThrough;
    mClickAction = std::move(action);
    SetEnable(true);
}

bool CooltimeButtonController::IsIconShown() const {
    return mIcon != nullptr && mIcon->GetGameObject().IsActiveSelf();
}

void CooltimeButtonController::SetEnable(bool enable) {
    // Must come before the icon is hidden: SetInteractable ignores a button whose icon is not
    // shown, so the button would stay interactable.
    SetInteractable(enable);
    if (mIcon != nullptr) mIcon->GetGameObject().SetActive(enable);
}

void CooltimeButtonController::SetInteractable(bool enable) {
    if (!IsIconShown() || mButton == nullptr) return;
    mButton->SetInteractable(enable && !mForceDisable);
}

void CooltimeButtonController::SetForceDisable(bool disable) {
    mForceDisable = disable;
    if (disable && IsIconShown() && mButton != nullptr) mButton->SetInteractable(false);
}

// With mIsNeedThrough false, a call clears the flag whatever is passed. Until that first call even
// such a button ignores taps.
void CooltimeButtonController::SetThrough(bool isThrough) { mIsThrough = isThrough && mIsNeedThrough; }

void CooltimeButtonController::OnClick() {
    if (mIsCooltime || mIsThrough || !mClickAction) return;
    // Set before the action runs, so a tap raised from inside the action is already refused.
    mIsCooltime = true;
    if (mShade != nullptr) mShade->SetFillAmount(1.0f);
    mClickAction();
    StartTask(Cooldown());
}

engine::Task CooltimeButtonController::Cooldown() {
    float t = 0.0f;
    while (true) {
        // Read every frame: a SetButton during the cool-down changes the time it runs to. A cool
        // time of 0 or less ends at once instead of dividing by it.
        const float fill = mCoolTime > 0.0f ? 1.0f - std::min(t / mCoolTime, 1.0f) : 0.0f;
        if (mShade != nullptr) mShade->SetFillAmount(fill);
        if (fill <= 0.0f) break;
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
    mIsCooltime = false;
}
