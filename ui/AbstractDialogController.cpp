/*
 * Handles the backdrop fade and the removal of a dialog. Awake starts the backdrop fully
 * transparent, SetBase records the root and starts FadeIn, and Dismiss ends the fade through
 * mIsFinish.
 */
#include "ui/AbstractDialogController.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/UiUtil.h"
#include "foundation/AudioManager.h"

void AbstractDialogController::Awake() {
    mFade = GetGameObject().GetComponent<engine::Image>();
    mFadeColor = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    if (mFade != nullptr) mFade->SetColor(mFadeColor);
}

void AbstractDialogController::SetBase(engine::GameObject& baseObj) {
    mBase = baseObj.GetRef();
    StartTask(FadeIn());
}

engine::Task AbstractDialogController::FadeIn() {
    // A full-stretch root grown by 1000 units each way covers the screen under any parent.
    Rect().SetSizeDelta({1000.0f, 1000.0f});
    float t = 0.0f;
    while (true) {
        // Doubling t makes the fade last half a second: at t = 0.25 alpha is 0.275, from t = 0.5
        // on it is 0.55.
        const float alpha = std::clamp(2.0f * t, 0.0f, 1.0f) * MAX_HIGHLIGHT_ALPHA;
        mFadeColor.a = alpha;
        if (mFade != nullptr) mFade->SetColor(mFadeColor);
        t += engine::Time::DeltaTime();
        // The exact comparison works because clamp returns exactly 1 at the end, and 1 times the
        // maximum is the maximum itself.
        if (alpha == MAX_HIGHLIGHT_ALPHA || mIsFinish) co_return;
        co_await engine::NextFrame();
    }
}

void AbstractDialogController::Dismiss() {
    mIsFinish = true;
    // The reference yields null once the root is gone, so a repeated Dismiss does nothing more.
    if (engine::GameObject* root = mBase.Get()) engine::Destroy(*root);
}

void AbstractDialogController::SetButtonRule(engine::Button& button, const std::optional<std::string>& text,
                                             std::string soundName, Action clickEvent) {
    UiUtil::SetButton(button, text,
                      [this, soundName = std::move(soundName), clickEvent = std::move(clickEvent)] {
                          AudioManager::PlaySound(soundName);
                          Dismiss();
                          if (clickEvent) clickEvent();
                      });
}
