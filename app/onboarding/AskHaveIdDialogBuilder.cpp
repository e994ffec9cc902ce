/*
 * Places the question dialog under the given parent, makes the dialog's own object its base and
 * applies the configured buttons before returning the controller.
 */
#include "app/onboarding/AskHaveIdDialogBuilder.h"

#include "ui/SimpleDialogController.h"
#include "ui/UiTemplate.h"

SimpleDialogController& AskHaveIdDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<SimpleDialogController>("Prefabs/AskHaveIdDialog", parent);
    controller.SetBase(controller.GetGameObject());
    ApplyTo(controller);
    return controller;
}
