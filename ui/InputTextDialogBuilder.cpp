/*
 * Stores the settings of a text-input dialog and passes them to a newly placed controller in Show.
 * The setters only change the builder, so calls made after Show do not reach a dialog already on
 * screen.
 */
#include "ui/InputTextDialogBuilder.h"

#include <utility>

#include "ui/InputTextDialogController.h"
#include "ui/UiTemplate.h"

void InputTextDialogBuilder::SetPositiveButton(std::optional<std::string> text, std::string soundName) {
    mPositiveButtonText = std::move(text);
    mPositiveButtonSound = std::move(soundName);
}

// An empty action keeps the earlier one, and the sound stays as it was; the overload with a sound
// sets that first and then comes here.
void InputTextDialogBuilder::SetNegativeButton(std::optional<std::string> text, Action clickEvent) {
    mNegativeButtonText = std::move(text);
    if (clickEvent) mNegativeButtonClickEvent = std::move(clickEvent);
}

void InputTextDialogBuilder::SetNegativeButton(std::optional<std::string> text, std::string soundName,
                                               Action clickEvent) {
    mNegativeButtonSound = std::move(soundName);
    SetNegativeButton(std::move(text), std::move(clickEvent));
}

InputTextDialogController& InputTextDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<InputTextDialogController>("Prefabs/InputTextDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetMessage(mMessage);
    controller.SetListener(mListener);
    // The field has its content type before the starting text is put in.
    controller.SetContentType(mType);
    controller.SetInputText(mInput);
    controller.SetSingleButton(mIsSingle);
    controller.SetPositiveButton(mPositiveButtonText, mPositiveButtonSound);
    // The qualified name calls the SimpleDialogController function directly, without virtual
    // dispatch.
    controller.SimpleDialogController::SetNegativeButton(mNegativeButtonText, mNegativeButtonSound,
                                                         mNegativeButtonClickEvent);
    return controller;
}
