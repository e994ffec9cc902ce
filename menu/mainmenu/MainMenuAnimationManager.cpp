/*
 * Moves the menu between its two panels with one coroutine that derives all positions and the
 * shade from a single progress value. ShowPanel1 and ShowPanel2 record the wanted panel, stop a
 * running slide and start Slide, which reads its direction from where mPanel1 stands. The listener
 * hears the end after the last object is placed, or at once when the wanted panel is already
 * recorded.
 */
#include "menu/mainmenu/MainMenuAnimationManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(MainMenuAnimationManager);

namespace {

// The slide truncates toward zero, so a position never overshoots its end between frames.
float Lerp(float from, float to, float l) { return from + (to - from) * l; }
// At l = 0.33 a panel going from 24 to -456 computes to -134.4 and is placed at -134; l = 1 gives
// -456 exactly, which the end test in Slide relies on.
float Position(int from, int to, float l) { return static_cast<float>(static_cast<int>(Lerp(from, to, l))); }

void SetX(engine::GameObject& object, float x) {
    engine::RectTransform& rect = object.Rect();
    rect.SetAnchoredPosition({x, rect.GetAnchoredPosition().y});
}

float GetX(const engine::GameObject& object) { return object.Rect().GetAnchoredPosition().x; }

} // namespace

void MainMenuAnimationManager::Bind(engine::Binder& binder) {
    engine::Component::Bind(binder);
    binder.Ref("mPanel1", mPanel1);
    binder.Ref("mPanel2", mPanel2);
    binder.Ref("mOtherMenuPanel", mOtherMenuPanel);
    binder.Ref("mSubGuide", mSubGuide);
    binder.Ref("mBackButton", mBackButton);
    binder.Ref("mShadow", mShadow);
}

void MainMenuAnimationManager::ShowPanel1() {
    // The flag names the target from the moment a slide starts. The early return still reports,
    // since a listener that blocks input until the end would otherwise stay blocked.
    if (mIsShowPanel1) {
        if (mListener != nullptr) mListener->OnFinishSlideAnimation();
        return;
    }
    mIsShowPanel1 = true;
    mSlide.Stop();
    mSlide = StartTask(Slide());
}

void MainMenuAnimationManager::ShowPanel2() {
    if (!mIsShowPanel1) {
        if (mListener != nullptr) mListener->OnFinishSlideAnimation();
        return;
    }
    mIsShowPanel1 = false;
    mSlide.Stop();
    mSlide = StartTask(Slide());
}

engine::Task MainMenuAnimationManager::Slide() {
    // mPanel1 at 24 means the slide goes to the sub panel, at -456 that it comes back.
    const bool toSub = GetX(*mPanel1) >= 0.0f;
    engine::GameObject& shown = toSub ? *mPanel2 : *mPanel1;
    engine::GameObject& hidden = toSub ? *mPanel1 : *mPanel2;
    const int otherFrom = toSub ? OTHER_MENU_SHOWN_X : OTHER_MENU_HIDDEN_X;
    const int otherTo = toSub ? OTHER_MENU_HIDDEN_X : OTHER_MENU_SHOWN_X;
    const int guideFrom = toSub ? SUB_GUIDE_HIDDEN_X : SUB_GUIDE_SHOWN_X;
    const int guideTo = toSub ? SUB_GUIDE_SHOWN_X : SUB_GUIDE_HIDDEN_X;
    const int backFrom = toSub ? BACK_BUTTON_HIDDEN_X : BACK_BUTTON_SHOWN_X;
    const int backTo = toSub ? BACK_BUTTON_SHOWN_X : BACK_BUTTON_HIDDEN_X;
    const float alphaFrom = toSub ? 0.0f : SHADOW_ALPHA;
    const float alphaTo = toSub ? SHADOW_ALPHA : 0.0f;

    if (toSub) {
        mSubGuide->SetActive(true);
        mBackButton->SetActive(true);
        mShadow->GetGameObject().SetActive(true);
    }
    shown.SetActive(true);
    float t = 0.0f;
    while (true) {
        // The first pass places everything at l = 0; a long frame is cut to 1, so nothing lands
        // past its end.
        const float l = std::clamp(t / DURATION, 0.0f, 1.0f);
        SetX(shown, Position(PANEL_HIDDEN_X, PANEL_SHOWN_X, l));
        SetX(hidden, Position(PANEL_SHOWN_X, PANEL_HIDDEN_X, l));
        SetX(*mOtherMenuPanel, Position(otherFrom, otherTo, l));
        SetX(*mSubGuide, Position(guideFrom, guideTo, l));
        SetX(*mBackButton, Position(backFrom, backTo, l));
        const float alpha = Lerp(alphaFrom, alphaTo, l);
        engine::Color color = mShadow->GetColor();
        color.a = alpha;
        mShadow->SetColor(color);
        t += engine::Time::DeltaTime();

        // Exact comparison works because l = 1 yields the end values themselves. mOtherMenuPanel
        // shares l and needs no test of its own.
        const bool done = GetX(shown) == PANEL_SHOWN_X && GetX(hidden) == PANEL_HIDDEN_X &&
                          GetX(*mSubGuide) == guideTo && GetX(*mBackButton) == backTo && alpha == alphaTo;
        if (done) break;
        co_await engine::NextFrame();
    }
    if (!toSub) {
        mSubGuide->SetActive(false);
        mBackButton->SetActive(false);
        mShadow->GetGameObject().SetActive(false);
    }
    hidden.SetActive(false);
    if (mListener != nullptr) mListener->OnFinishSlideAnimation();
}
