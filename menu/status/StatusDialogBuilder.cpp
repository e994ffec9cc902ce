/*
 * Places the status dialog prefab under the parent and sets its base, so that the dialog can open
 * further dialogs over it.
 */
#include "menu/status/StatusDialogBuilder.h"

#include "menu/status/StatusDialogController.h"
#include "ui/UiTemplate.h"

StatusDialogController& StatusDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<StatusDialogController>("Prefabs/StatusDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    return controller;
}
