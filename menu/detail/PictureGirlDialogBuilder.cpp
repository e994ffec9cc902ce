/*
 * Places the picture dialog under the parent and sets its base, which the controller later
 * dereferences to place its message dialogs.
 */
#include "menu/detail/PictureGirlDialogBuilder.h"

#include "menu/detail/PictureGirlDialogController.h"
#include "ui/UiTemplate.h"

PictureGirlDialogController& PictureGirlDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<PictureGirlDialogController>("Prefabs/PictureGirlDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle("");
    return controller;
}
