/*
 * Collects title, message, button texts, sounds and actions, and on Show copies them into a
 * SimpleDialogController placed from the review template. Show changes nothing in the builder, so
 * the setters can be called in whatever order before it.
 */
#include "app/startup/AppReviewDialogBuilder.h"

#include <utility>

#include "ui/SimpleDialogController.h"
#include "ui/UiTemplate.h"

void AppReviewDialogBuilder::SetPositiveButton(std::string text, Action clickEvent) {
    mPositiveButtonText = std::move(text);
    // The stored action starts as a lambda that does nothing, so skipping an empty one here means
    // the controller is never handed an empty std::function.
    if (clickEvent) mPositiveButtonClickEvent = std::move(clickEvent);
}

void AppReviewDialogBuilder::SetNegativeButton(std::string text, Action clickEvent) {
    mNegativeButtonText = std::move(text);
    if (clickEvent) mNegativeButtonClickEvent = std::move(clickEvent);
}

void AppReviewDialogBuilder::SetPositiveButton(std::string text, std::string soundName, Action clickEvent) {
    mPositiveButtonSound = std::move(soundName);
    // With a sound the text and action still go through the shorter form, so an empty action is
    // treated the same way in both.
    SetPositiveButton(std::move(text), std::move(clickEvent));
}

void AppReviewDialogBuilder::SetNegativeButton(std::string text, std::string soundName, Action clickEvent) {
    mNegativeButtonSound = std::move(soundName);
    SetNegativeButton(std::move(text), std::move(clickEvent));
}

SimpleDialogController& AppReviewDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<SimpleDialogController>("Prefabs/AppReviewDialog", parent);
    controller.SetBase(controller.GetGameObject());
    // A title or message that was never set becomes an empty string, while the button texts below
    // are passed on as optionals, so the controller can tell "not set" from "empty".
    controller.SetTitle(mTitle.value_or(""));
    controller.SetMessage(mMessage.value_or(""));
    controller.SetSingleButton(mIsSingle);
    controller.SetPositiveButton(mPositiveButtonText, mPositiveButtonSound, mPositiveButtonClickEvent);
    controller.SetNegativeButton(mNegativeButtonText, mNegativeButtonSound, mNegativeButtonClickEvent);
    return controller;
}
