/*
 * Adds a lock toggle and a special-item counter to the tabbed table dialog, skipping whichever
 * widgets the template leaves out. A lock tap toggles the selected item's flag, passes it to
 * UpdateItemLock and refreshes through UpdateLayout, while OnSetView sets the toggle from the item
 * on view and OnInitAllView clears it. The counter remembers its last icon id and number, so
 * repeated updates touch the widgets only on a change.
 */
#include "menu/layouts/AbstractPowerUpMenuDialogController.h"

#include "data/tables/player/LockFlgManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "foundation/StringUtil.h"
#include "foundation/UiUtil.h"
#include "model/items/BaseData.h"
#include "ui/ToggleButtonController.h"

void AbstractPowerUpMenuDialogController::Bind(engine::Binder& binder) {
    AbstractTabTableAndViewDialogController::Bind(binder);
    binder.Ref("specialItemIcon", mSpecialItemIcon);
    binder.Ref("specialItemNum", mSpecialItemNum);
    binder.Ref("lockButton", mLockButton);
}

void AbstractPowerUpMenuDialogController::Start() {
    AbstractTabTableAndViewDialogController::Start();
    // The flag is already true if SetNeedItemIconAndNum chose an icon before Start, and that icon
    // must not be hidden again.
    if (mSpecialItemIcon != nullptr && !mIsShowSpecialItemIcon)
        mSpecialItemIcon->GetGameObject().SetActive(false);
    if (mLockButton != nullptr) {
        UiUtil::SetButton(*mLockButton, [this] { OnClickLockButton(); });
        // SetLockButton works through this pointer, so it has no effect before Start has run.
        mLockButtonController = mLockButton->GetGameObject().GetComponent<ToggleButtonController>();
    }
}

void AbstractPowerUpMenuDialogController::OnSetView(BaseData& data) {
    SetLockButton(LockFlgManager::IsLockItem(data.LockFlg()));
}

void AbstractPowerUpMenuDialogController::OnInitAllView() { SetLockButton(false); }

void AbstractPowerUpMenuDialogController::OnClickLockButton() {
    // Leaves before GetSelectedItemData is called, so that call is made only with a selection.
    if (!IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_LOCK);
    BaseData& item = GetSelectedItemData();
    // The flag is toggled in a local variable and then handed to UpdateItemLock together with the
    // item.
    int lockFlg = item.LockFlg();
    LockFlgManager::ToggleLockItem(lockFlg);
    UpdateItemLock(item, lockFlg);
    UpdateLayout();
}

void AbstractPowerUpMenuDialogController::SetNeedItemIconAndNum(int spriteId) {
    if (mSpecialItemIcon != nullptr && spriteId != mSpecialItemIconId) {
        mSpecialItemIconId = spriteId;
        mSpecialItemIcon->SetSprite(ResourceManager::GetOtherItemIcon(spriteId));
        mIsShowSpecialItemIcon = true;
        mSpecialItemIcon->GetGameObject().SetActive(true);
    }
    // Runs even when the icon is unchanged, because the count can move while the item stays the
    // same.
    UpdateNeedItemNum();
}

void AbstractPowerUpMenuDialogController::UpdateNeedItemNum() {
    if (mSpecialItemNum == nullptr) return;
    const int64_t n = GetNeedItemNum();
    // The remembered number starts at -1, so a first count of 0 still differs and is written; a
    // count of 120 that is still 120 returns here.
    if (n == mSpecialItemTmpNum) return;
    mSpecialItemTmpNum = n;
    mSpecialItemNum->SetText(StringUtil::RoundNum(4, n));
}

void AbstractPowerUpMenuDialogController::SetLockButton(bool isLock) {
    if (mLockButtonController != nullptr) mLockButtonController->SetState(isLock);
}

void AbstractPowerUpMenuDialogController::ShowLockButton(bool isShow) {
    if (mLockButton != nullptr) mLockButton->GetGameObject().SetActive(isShow);
}
