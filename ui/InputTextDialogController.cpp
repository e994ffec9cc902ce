/*
 * Ties the OK button to the input field: Start sets the button's first state, and each later
 * change passes through OnValueChanged.
 */
#include "ui/InputTextDialogController.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/UiUtil.h"
#include "ui/InputTextDialogEventListener.h"
#include "foundation/AudioManager.h"

ENGINE_REGISTER_COMPONENT(InputTextDialogController);

void InputTextDialogController::Bind(engine::Binder& binder) {
    SimpleDialogController::Bind(binder);
    binder.Ref("inputField", mInputField);
}

void InputTextDialogController::Start() {
    SimpleDialogController::Start();
    // Text set before the listener is added would not reach it, so the button's first state is
    // read from the field.
    SetPositiveButtonInteractable(!mInputField->GetText().empty());
    // Goes through the virtual method, so a subclass's override hears each change.
    mInputField->OnValueChanged().AddListener([this](const std::string& text) { OnValueChanged(text); });
}

void InputTextDialogController::SetContentType(engine::ContentType type) {
    mInputField->SetContentType(type);
}

void InputTextDialogController::SetInputText(const std::optional<std::string>& input) {
    if (input) mInputField->SetText(*input);
}

void InputTextDialogController::SetPositiveButton(const std::optional<std::string>& text,
                                                  std::string soundName) {
    UiUtil::SetButton(*mPositiveButton, text, [this, soundName = std::move(soundName)] {
        AudioManager::PlaySound(soundName);
        Dismiss();
        // The field is read after Dismiss, so it must still exist then. The listener is looked up
        // at the click, so it may be set after the button.
        if (mListener != nullptr) mListener->OnInputText(mInputField->GetText());
    });
}

void InputTextDialogController::OnValueChanged(const std::string& text) {
    // Only length counts: a single space already enables OK.
    SetPositiveButtonInteractable(!text.empty());
}
