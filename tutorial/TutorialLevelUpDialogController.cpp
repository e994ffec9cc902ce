#include "tutorial/TutorialLevelUpDialogController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/items/BaseData.h"
#include "ui/OnePointPanelController.h"

ENGINE_REGISTER_COMPONENT(TutorialLevelUpDialogController);

void TutorialLevelUpDialogController::PointAt(const engine::Button* control) {
    if (control != nullptr) mGuide.PointAt(GetGameObject(), control->GetGameObject());
}

void TutorialLevelUpDialogController::PointAtFirstRow() {
    mIsHitTab = true;
    mGuide.DismissOnePoint();
    ShowOnePointInTableView(FIRST_ROW_X, FIRST_ROW_Y);
}

void TutorialLevelUpDialogController::OnInitAllView() {
    LevelUpDialogController::OnInitAllView();
    if (mGuide.IsFinishAble()) return;
    if (mIsFirstShow) {
        mIsFirstShow = false;
        // The talk lives under the dialog, so a dialog closed during it never hears its end.
        TutorialGuide::Talk(GetGameObject(), TALK, 1.0f, [this] { PointAtFirstRow(); });
        return;
    }
    if (GetSelectedTabIndex() == 0) {
        PointAtFirstRow();
    } else if (mIsHitTab) {
        mIsHitTab = false;
        DismissOnePointInTableView();
        PointAt(GetSelectedLayout().GetTabButton(0));
    }
}

void TutorialLevelUpDialogController::OnSetView(BaseData& data) {
    LevelUpDialogController::OnSetView(data);
    for (engine::Button* button : {mPositiveButton1, mTenButton, mHundredButton})
        button->SetInteractable(false);
    if (!mIsHitTab) return;
    if (data.GetMasterId() == LESSON_MASTER_ID) {
        DismissOnePointInTableView();
        if (data.Level() > 0) {
            mGuide.MarkDoneAndSave();
            PointAt(mNegativeButton);
        } else {
            // A failed roll leaves level 0 and the button usable again.
            PointAt(mPositiveButton1);
            mPositiveButton1->SetInteractable(true);
        }
    } else if (!mGuide.IsFinishAble()) {
        mGuide.DismissOnePoint();
        ShowOnePointInTableView(FIRST_ROW_X, FIRST_ROW_Y);
    }
}

void TutorialLevelUpDialogController::Dismiss() {
    LevelUpDialogController::Dismiss();
    mGuide.OnClose();
}
