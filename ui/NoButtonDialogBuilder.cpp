/*
 * Places the buttonless dialog under the parent, fills in both texts and returns its controller,
 * the caller's means of closing it.
 */
#include "ui/NoButtonDialogBuilder.h"

#include "ui/NoButtonDialogController.h"
#include "ui/UiTemplate.h"

NoButtonDialogController& NoButtonDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<NoButtonDialogController>("Prefabs/NoButtonDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetMessage(mMessage);
    return controller;
}
