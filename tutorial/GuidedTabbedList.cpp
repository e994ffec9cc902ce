/*
 * Steers the pointing hint through a guided tabbed dialog each time its list is built. Two hints
 * take turns: the dialog's own one inside the table, and the guide's one on the tab button.
 */
#include "tutorial/GuidedTabbedList.h"

#include "engine/core/GameObject.h"
#include "menu/layouts/AbstractTabTableAndViewDialogController.h"
#include "menu/layouts/TabTableAndViewLayout.h"

void GuidedTabbedList::PointAtFirstRow(AbstractTabTableAndViewDialogController& dialog, GuidedDialog& guide) {
    mIsHitTab = true;
    // The guide's hint may still stand on the tab button, so it goes before the table's hint
    // appears.
    guide.DismissOnePoint();
    dialog.ShowOnePointInTableView(mRowX, mRowY);
}

void GuidedTabbedList::OnInitAllView(AbstractTabTableAndViewDialogController& dialog, GuidedDialog& guide,
                                     const char* talk) {
    if (guide.IsFinishAble()) return;
    if (mIsFirstShow) {
        mIsFirstShow = false;
        // The talk lives under the dialog, so a dialog closed during it never hears its end.
        TutorialGuide::Talk(dialog.GetGameObject(), talk, 1.0f,
                            [this, &dialog, &guide] { PointAtFirstRow(dialog, guide); });
        return;
    }
    if (dialog.GetSelectedTabIndex() == 0) {
        PointAtFirstRow(dialog, guide);
    } else if (mIsHitTab) {
        // Cleared so that further rebuilds on other tabs do not move the hint again.
        mIsHitTab = false;
        dialog.DismissOnePointInTableView();
        guide.PointAt(dialog.GetGameObject(), dialog.GetSelectedLayout().GetTabButton(0));
    }
}
