#include "tutorial/GuidedDialog.h"

#include "data/save/UserData.h"
#include "engine/core/GameObject.h"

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

engine::Vector2 GuidedDialog::PositionOf(const engine::GameObject& root, const engine::GameObject& target) {
    // The hint fills `root` and measures from its centre.
    const auto box = target.Rect().GetWorldCorners();
    const engine::Vector2 centre = root.Rect().WorldToLocal((box[0] + box[2]) * 0.5f);
    const auto local = root.Rect().GetLocalCorners();
    return centre - (local[0] + local[2]) * 0.5f;
}

void GuidedDialog::PointAt(engine::GameObject& root, const engine::GameObject& target) {
    const engine::Vector2 at = PositionOf(root, target);
    ShowOnePoint(root, at.x, at.y);
}
