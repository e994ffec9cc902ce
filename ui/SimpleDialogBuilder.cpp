/*
 * Gathers texts, captions, sounds and actions, then applies them in Show to a newly placed dialog.
 * Show is const and passes its settings on without giving them up, so one builder can show several
 * dialogs.
 */
#include "ui/SimpleDialogBuilder.h"

#include <utility>

#include "ui/SimpleDialogController.h"
#include "ui/UiTemplate.h"

void SimpleDialogBuilder::SetPositiveButton(std::optional<std::string> text, Action clickEvent) {
    mPositiveButtonText = std::move(text);
    // An empty action leaves the earlier one in place, at first the do-nothing default, so the
    // stored action stays callable.
    if (clickEvent) mPositiveButtonClickEvent = std::move(clickEvent);
}

void SimpleDialogBuilder::SetNegativeButton(std::optional<std::string> text, Action clickEvent) {
    mNegativeButtonText = std::move(text);
    if (clickEvent) mNegativeButtonClickEvent = std::move(clickEvent);
}

void SimpleDialogBuilder::SetPositiveButton(std::optional<std::string> text, std::string soundName,
                                            Action clickEvent) {
    // Only the sound is stored here; the shorter overload handles caption and action, so its rule
    // on empty actions holds for both forms.
    mPositiveButtonSound = std::move(soundName);
    SetPositiveButton(std::move(text), std::move(clickEvent));
}

void SimpleDialogBuilder::SetNegativeButton(std::optional<std::string> text, std::string soundName,
                                            Action clickEvent) {
    mNegativeButtonSound = std::move(soundName);
    SetNegativeButton(std::move(text), std::move(clickEvent));
}

SimpleDialogController& SimpleDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<SimpleDialogController>("Prefabs/SimpleDialog", parent);
    // The controller sits on the template's root, so its own object serves as the dialog's base.
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetMessage(mMessage);
    controller.SetSingleButton(mIsSingle);
    controller.SetPositiveButton(mPositiveButtonText, mPositiveButtonSound, mPositiveButtonClickEvent);
    controller.SetNegativeButton(mNegativeButtonText, mNegativeButtonSound, mNegativeButtonClickEvent);
    return controller;
}
