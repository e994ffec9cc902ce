/*
 * Runs the lesson from the dialog's view callbacks: whenever an item is shown, OnSetView decides
 * anew from the tab, the item and its level which button works and where the hint points. The
 * guide holds the finished state and the action until the dialog closes.
 */
#include "tutorial/TutorialLevelUpDialogController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/items/BaseData.h"
#include "ui/OnePointPanelController.h"

ENGINE_REGISTER_COMPONENT(TutorialLevelUpDialogController);

void TutorialLevelUpDialogController::OnInitAllView() {
    LevelUpDialogController::OnInitAllView();
    mList.OnInitAllView(*this, mGuide, TALK);
}

void TutorialLevelUpDialogController::OnSetView(BaseData& data) {
    LevelUpDialogController::OnSetView(data);
    // Locked after the base call, so that whatever it set for the item does not last; just the
    // lesson's branch frees a button again.
    for (engine::Button* button : {mPositiveButton1, mTenButton, mHundredButton})
        button->SetInteractable(false);
    if (!mList.IsHitTab()) return;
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
        // An item other than the lesson's is shown: the hint goes back to the first row, unless
        // the lesson is already done.
        mGuide.DismissOnePoint();
        ShowOnePointInTableView(FIRST_ROW_X, FIRST_ROW_Y);
    }
}

void TutorialLevelUpDialogController::Dismiss() {
    LevelUpDialogController::Dismiss();
    mGuide.OnClose();
}
