#pragma once

#include <functional>

#include "tutorial/TutorialGuide.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

// What every guided tutorial dialog adds to its ordinary dialog: one pointing hint that moves from
// control to control, the moment the step's action is done, and the step's completion action, run
// once when the dialog closes after that moment. It runs on the dialog's own close only: a scene
// torn down with the dialog open completes nothing, so the step is simply offered again.
class GuidedDialog {
public:
    using Action = std::function<void()>;

    void SetAction(Action action) { mAction = std::move(action); }
    bool IsFinishAble() const { return mIsFinishAble; }

    void ShowOnePoint(engine::GameObject& root, float x, float y) { mHint.Show(root, x, y); }
    // The hint's tip on the centre of `target`, one of the dialog's controls.
    void PointAt(engine::GameObject& root, const engine::GameObject& target) { mHint.PointAt(root, target); }
    // The same for a button the template may lack: none points nowhere.
    void PointAt(engine::GameObject& root, const engine::Button* control);
    void DismissOnePoint() { mHint.Dismiss(); }
    OnePointPanelController* GetOnePoint() const { return mHint.Get(); }

    // The step's action is done. The pending-reward flag is saved at once, so an app stop before
    // the close still books the reward at the next start.
    void MarkDoneAndSave();
    // Done or undone without touching the preferences (the formation relies on the recruitment's flag).
    void SetFinishAble(bool finishAble) { mIsFinishAble = finishAble; }

    // The dialog's own close: the hint goes, and the completion action runs once if the step is done.
    void OnClose();

private:
    TutorialHint mHint;
    Action mAction;
    bool mIsFinishAble = false;
};
