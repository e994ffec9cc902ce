#pragma once

#include "tutorial/GuidedDialog.h"

class AbstractTabTableAndViewDialogController;

// The guided tabbed dialogs' way through their list: the talk on the first showing, then the hint
// on the first row of the first tab; on another tab the hint goes to the first tab's button.
class GuidedTabbedList {
public:
    GuidedTabbedList(float rowX, float rowY) : mRowX(rowX), mRowY(rowY) {}

    // The dialog's list was built or rebuilt with nothing selected.
    void OnInitAllView(AbstractTabTableAndViewDialogController& dialog, GuidedDialog& guide,
                       const char* talk);
    void PointAtFirstRow(AbstractTabTableAndViewDialogController& dialog, GuidedDialog& guide);
    // The first tab, where the lesson's item is listed, is the one shown.
    bool IsHitTab() const { return mIsHitTab; }

private:
    float mRowX;
    float mRowY;
    bool mIsHitTab = false;
    bool mIsFirstShow = true;
};
