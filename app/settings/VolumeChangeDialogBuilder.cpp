/*
 * Places the volume dialog's template under the given parent, makes its own object the base, fills
 * it through SetDialog and returns the controller.
 */
#include "app/settings/VolumeChangeDialogBuilder.h"

#include "app/settings/VolumeChangeDialogController.h"
#include "ui/UiTemplate.h"

VolumeChangeDialogController& VolumeChangeDialogBuilder::Show(engine::GameObject& parent) {
    VolumeChangeDialogController& controller =
        UiTemplate::PlaceWith<VolumeChangeDialogController>(TEMPLATE, parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetDialog();
    return controller;
}
