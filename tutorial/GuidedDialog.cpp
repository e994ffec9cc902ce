#include "tutorial/GuidedDialog.h"

#include "data/save/UserData.h"

void GuidedDialog::MarkDoneAndSave() {
    mIsFinishAble = true;
    UserData::SetTutorialNeedReward(true);
    UserData::Save();
}

void GuidedDialog::OnClose() {
    DismissOnePoint();
    Action action = std::move(mAction);
    mAction = nullptr;
    if (mIsFinishAble && action) action();
}
