/*
 * Wires the close and help buttons shared by the menu dialogs. The close button must exist in the
 * template, while a missing help button is skipped.
 */
#include "ui/AbstractBaseManuDialogController.h"

#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "foundation/AudioManager.h"

void AbstractBaseManuDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("helpButton", mHelpButton);
    binder.Ref("negativeButton", mNegativeButton);
}

void AbstractBaseManuDialogController::Start() {
    if (mHelpButton != nullptr) {
        UiUtil::SetButton(*mHelpButton, TextManager::Get(TextManager::KEY::LABEL_HELP),
                          [this] { OnClickHelpButton(); });
    }
    SetCloseButton(TextManager::Get(TextManager::KEY::LABEL_CLOSE));
}

void AbstractBaseManuDialogController::SetCloseButton(const std::string& text) {
    UiUtil::SetButton(*mNegativeButton, text, [this] { OnClickCloseButton(); });
}

// Dismiss is virtual, so a subclass's override runs here too. OnCloseDialog comes last, when
// IsFinish is already true.
void AbstractBaseManuDialogController::OnClickCloseButton() {
    AudioManager::PlaySound(Define::SOUND_CANCEL);
    Dismiss();
    OnCloseDialog();
}

// Acts only on a change, so repeated calls with the same value leave the button untouched.
void AbstractBaseManuDialogController::SetCloseButtonInteractable(bool enable) {
    if (mNegativeButton->IsInteractableSelf() != enable) mNegativeButton->SetInteractable(enable);
}
