#pragma once

#include <cstdint>

#include "menu/layouts/AbstractTabTableAndViewDialogController.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class ToggleButtonController;

// Base of the dialogs that grow, pick or use items: a lock toggle for the selected item and the
// special-item counter (the icon and owned count of the item a power-up spends). Both are
// optional. Subclasses run this Start, OnSetView and OnInitAllView first, then set their special
// item with SetNeedItemIconAndNum.
//
// The power-up sequence the growth dialogs follow on a tap: play "sound_button"; TryPowerUp on the
// selected item (false: nothing was spent); on success write the new value through the IDataUpdate
// operations of this class; CommitPowerUp (the spent stock is written, once per run); the counter
// with UpdateNeedItemNum; Save(item); the result toast; UpdateLayout() (the row, the detail view
// and the buttons through OnSetView follow, and the player's status is recomputed).
// Template references: those of AbstractTabTableAndViewDialogController, specialItemIcon (an
// image), specialItemNum (a text), lockButton (a button with a ToggleButtonController); each may
// be absent.
class AbstractPowerUpMenuDialogController : public AbstractTabTableAndViewDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    // The owned count the counter shows.
    virtual int64_t GetNeedItemNum() = 0;
    // Flips the selected item's lock at once; nothing without a selection.
    virtual void OnClickLockButton();

    // The counter shows item `spriteId`'s icon (set again only when it changes) and its count.
    void SetNeedItemIconAndNum(int spriteId);
    // Writes the count, "+9999" from 10000 on, only when it changed.
    void UpdateNeedItemNum();
    void SetLockButton(bool isLock);
    void ShowLockButton(bool isShow);

    engine::Text* GetSpecialItemNumText() const { return mSpecialItemNum; }
    ToggleButtonController* GetLockButtonController() const { return mLockButtonController; }

protected:
    engine::Image* mSpecialItemIcon = nullptr;
    engine::Text* mSpecialItemNum = nullptr;
    bool mIsShowSpecialItemIcon = false;
    engine::Button* mLockButton = nullptr;
    ToggleButtonController* mLockButtonController = nullptr;
    int mSpecialItemIconId = 0;
    int64_t mSpecialItemTmpNum = -1;
};
