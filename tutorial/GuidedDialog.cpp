/*
 * Saves the reward flag when a guided step is done and releases the step's completion action on
 * close.
 */
#include "tutorial/GuidedDialog.h"

#include "data/save/UserData.h"
#include "engine/ui/Button.h"

void GuidedDialog::MarkDoneAndSave() {
    mIsFinishAble = true;
    UserData::SetTutorialNeedReward(true);
    UserData::Save();
}

void GuidedDialog::OnClose() {
    DismissOnePoint();
    // Taken out and cleared before the call, so a second close finds no action to run.
    Action action = std::move(mAction);
    mAction = nullptr;
    if (mIsFinishAble && action) action();
}

void GuidedDialog::PointAt(engine::GameObject& root, const engine::Button* control) {
    if (control != nullptr) mHint.PointAt(root, control->GetGameObject());
}
