/*
 * Ties the picker's select button to the lock flag of the shown item, checking it when an item is
 * shown and after its lock is toggled.
 */
#include "menu/powerup/OneKindItemSelectDialogController.h"

#include "data/tables/player/LockFlgManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "model/items/BaseData.h"

ENGINE_REGISTER_COMPONENT(OneKindItemSelectDialogController);

void OneKindItemSelectDialogController::OnSetView(BaseData& data) {
    // The base call enables the button for the shown item, so the lock check must come after it.
    SelectItemDialogController::OnSetView(data);
    CheckSelectable(data);
}

void OneKindItemSelectDialogController::OnClickLockButton() {
    SelectItemDialogController::OnClickLockButton();
    if (IsSelected()) CheckSelectable(GetSelectedItemData());
}

void OneKindItemSelectDialogController::CheckSelectable(const BaseData& data) {
    mPositiveButton->SetInteractable(mIsSelectableLockItem || !LockFlgManager::IsLockItem(data.LockFlg()));
}
