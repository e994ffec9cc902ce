/*
 * Turns the shared list dialog into a picker that reports to one listener. The select button is
 * enabled only while an item is shown; a tap on it dismisses the dialog and passes on the item,
 * while closing reports a cancel. The listener is fetched from its handle at the moment of each
 * report, and nothing is reported if the handle gives null.
 */
#include "menu/powerup/SelectItemDialogController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"

ENGINE_REGISTER_COMPONENT(SelectItemDialogController);

void SelectItemDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("positiveButton", mPositiveButton);
}

void SelectItemDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_SELECT),
                      [this] { OnClickSelectButton(); });
    // Off from the start, so the button cannot be used before an item has been shown.
    mPositiveButton->SetInteractable(false);
}

void SelectItemDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    // A fresh view has no item shown, so the button goes back to disabled until OnSetView runs.
    mPositiveButton->SetInteractable(false);
}

void SelectItemDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    mPositiveButton->SetInteractable(true);
}

void SelectItemDialogController::OnClickSelectButton() {
    if (!IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // Dismissed before the report, so the listener runs with this picker already on its way out
    // and can open another dialog.
    Dismiss();
    // The dismissed dialog and its list stay until the end of the frame, so the item is still there.
    if (OnSelectedItemListener* listener = mListener.Get()) listener->OnSelectedItem(GetSelectedItemData());
}

void SelectItemDialogController::OnCloseDialog() {
    if (OnSelectedItemListener* listener = mListener.Get()) listener->OnCanceled();
}
