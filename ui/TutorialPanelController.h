#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"
#include "ui/SerifData.h"

namespace engine {
class Binder;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
} // namespace engine
class TutorialPanelWindow;

// Plays a talk script over the screen: lines appear one per tap in the left or the right window
// (taps within 0.5 s of a line are ignored); a marker line after a shown line runs the next
// interrupt action at once; after the last line a tap runs the finish action and removes the
// panel. Root component of "Prefabs/TutorialPanel"; shown by TutorialPanelBuilder.
// Template references: touchPanel, leftWindow, rightWindow (siblings under one parent).
class TutorialPanelController : public BaseBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr float SHOW_Y = 780.0f;
    static constexpr float HIDE_Y = 500.0f;
    static constexpr float BLOCK_SECONDS = 0.5f;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void SetBase(engine::GameObject& baseObj);
    void SetSerifData(std::vector<SerifData> list) { mList = std::move(list); }
    void SetDelay(float addDelay) { mDelay = addDelay; }
    void SetInterruptActions(std::vector<Action> actions) {
        mInterruptActions.assign(actions.begin(), actions.end());
    }
    void SetFinishAction(Action action) { mFinishAction = std::move(action); }

    // Shows the next line, or ends the talk after the last one.
    void Next();

    void ShowWindowAnimation(TutorialPanelWindow& window, float showY, float hideY);
    void HideWindowAnimation(TutorialPanelWindow& window, float showY, float hideY);
    engine::Task FadeIn(engine::CanvasGroup& canvas);
    engine::Task SlideY(engine::RectTransform& tf, float from, float to, float interval);

    TutorialPanelWindow& GetLeftWindow() const { return *mLeftWindow; }
    TutorialPanelWindow& GetRightWindow() const { return *mRightWindow; }

private:
    void OnTap();

    engine::Ref<engine::GameObject> mBase;
    engine::Image* mTouchPanel = nullptr;
    TutorialPanelWindow* mLeftWindow = nullptr;
    TutorialPanelWindow* mRightWindow = nullptr;
    std::vector<SerifData> mList;
    std::size_t mIndex = 0;
    bool mIsBlock = true;
    std::deque<Action> mInterruptActions;
    Action mFinishAction;
    int mPrevSide = -1;
    float mDelay = 1.0f;
};
