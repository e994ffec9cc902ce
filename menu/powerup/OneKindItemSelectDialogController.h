#pragma once

#include "menu/powerup/SelectItemDialogController.h"

// Picks the item a grade-up consumes: as the item picker, but a locked item cannot be picked
// unless allowed, and locking the shown item here disables the select button at once.
class OneKindItemSelectDialogController : public SelectItemDialogController {
public:
    void OnSetView(BaseData& data) override;
    void OnClickLockButton() override;

    void SetSelectableLockItemFlg(bool isSelectable) { mIsSelectableLockItem = isSelectable; }
    void CheckSelectable(const BaseData& data);

private:
    bool mIsSelectableLockItem = false;
};
