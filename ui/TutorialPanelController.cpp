/*
 * Steps through a script, showing each line in the window of its side. Start hooks up the tap
 * handler and schedules the first Next; after that, taps drive Next, which advances mIndex, swaps
 * the windows when the side changes and runs marker actions. mIsBlock starts true and holds taps
 * back until a timer clears it half a second after a line. When the script is used up, Next runs
 * the finish action and destroys the base object.
 */
#include "ui/TutorialPanelController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "ui/TutorialPanelWindow.h"

ENGINE_REGISTER_COMPONENT(TutorialPanelController);

void TutorialPanelController::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("touchPanel", mTouchPanel);
    binder.Ref("leftWindow", mLeftWindow);
    binder.Ref("rightWindow", mRightWindow);
}

void TutorialPanelController::SetBase(engine::GameObject& baseObj) { mBase = baseObj.GetRef(); }

void TutorialPanelController::Start() {
    // Both windows begin inactive, so each takes the fade-in branch of ShowWindowAnimation the
    // first time it speaks.
    mLeftWindow->GetGameObject().SetActive(false);
    mRightWindow->GetGameObject().SetActive(false);
    engine::GameObject& panel = mTouchPanel->GetGameObject();
    auto* trigger = panel.GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = &panel.AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::PointerClick, [this](engine::PointerEventData&) { OnTap(); });
    PostDeley([this] { Next(); }, mDelay);
}

void TutorialPanelController::OnTap() {
    if (mIsBlock) return;
    // Set before Next, whose timer lifts it only after showing a line. At the end of the script it
    // stays set, so further taps do nothing.
    mIsBlock = true;
    Next();
}

void TutorialPanelController::Next() {
    if (mIndex >= mList.size()) {
        // Taken out of the member before the call, so a finish action that leads back into Next is
        // not run twice.
        Action finish = std::move(mFinishAction);
        mFinishAction = nullptr;
        if (finish) finish();
        if (engine::GameObject* root = mBase.Get()) engine::Destroy(*root);
        return;
    }
    AudioManager::PlaySound(Define::SOUND_POPUP);
    const SerifData& line = mList[mIndex++];
    TutorialPanelWindow& speaker = line.side == SerifData::SIDE_LEFT ? *mLeftWindow : *mRightWindow;
    TutorialPanelWindow& silent = &speaker == mLeftWindow ? *mRightWindow : *mLeftWindow;
    // A further line from the same side changes only text and face and pops the frame; both
    // windows stay where they are.
    if (line.side != mPrevSide) {
        mPrevSide = line.side;
        ShowWindowAnimation(speaker, SHOW_Y, HIDE_Y);
        HideWindowAnimation(silent, SHOW_Y, HIDE_Y);
    }
    speaker.SetText(line.text);
    speaker.SetFace(line.face);
    speaker.ShowText();
    // One marker per shown line; markers beyond the actions given are passed over.
    if (mIndex < mList.size() && mList[mIndex].side == SerifData::SIDE_MARKER) {
        // The marker is consumed in the same call as its line: with a line at 0 and a marker at 1,
        // mIndex goes from 0 to 2.
        ++mIndex;
        if (!mInterruptActions.empty()) {
            Action action = std::move(mInterruptActions.front());
            mInterruptActions.pop_front();
            if (action) action();
        }
    }
    PostDeley([this] { mIsBlock = false; }, BLOCK_SECONDS);
}

void TutorialPanelController::ShowWindowAnimation(TutorialPanelWindow& window, float showY, float hideY) {
    engine::GameObject& object = window.GetGameObject();
    object.SetSiblingIndex(0);
    engine::RectTransform& rect = object.Rect();
    // A window's first appearance rises from its current position in 0.05 s while fading in; an
    // active one returns from hideY in 0.15 s.
    if (!object.IsActiveSelf()) {
        object.SetActive(true);
        if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(0.0f);
            StartTask(FadeIn(*group));
        }
        StartTask(SlideY(rect, rect.GetAnchoredPosition().y, showY, 0.05f));
    } else {
        StartTask(SlideY(rect, hideY, showY, 0.15f));
    }
    rect.SetLocalScale({1.0f, 1.0f, 1.0f});
}

void TutorialPanelController::HideWindowAnimation(TutorialPanelWindow& window, float showY, float hideY) {
    engine::GameObject& object = window.GetGameObject();
    // A window that has not spoken yet is still inactive and has nothing to retreat from.
    if (!object.IsActiveSelf()) return;
    window.HideText();
    object.SetSiblingIndex(1);
    object.Rect().SetLocalScale({0.9f, 0.9f, 1.0f});
    StartTask(SlideY(object.Rect(), showY, hideY, 0.15f));
}

engine::Task TutorialPanelController::SlideY(engine::RectTransform& tf, float from, float to,
                                             float interval) {
    float t = 0.0f;
    while (true) {
        // From 500 to 780 over 0.15 s, t = 0.06 gives l = 0.4 and y = 612. The cap keeps a long
        // frame from overshooting.
        const float l = std::min(t / interval, 1.0f);
        const float y = from + (to - from) * l;
        tf.SetAnchoredPosition({tf.GetAnchoredPosition().x, y});
        if (y == to) co_return;
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}

engine::Task TutorialPanelController::FadeIn(engine::CanvasGroup& canvas) {
    float t = 0.0f;
    // The loop watches the alpha itself, so it runs only because the caller has first set it to 0.
    while (canvas.GetAlpha() < 1.0f) {
        canvas.SetAlpha(std::min(t / 0.15f, 1.0f));
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}
