/*
 * Places the dialog prefab under the given parent and gives it its root object, title, kind and
 * item adapter before the caller receives the controller, which is returned by reference.
 */
#include "menu/powerup/CreateItemChipDialogBuilder.h"

#include "menu/powerup/CreateItemChipDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

CreateItemChipDialogController& CreateItemChipDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<CreateItemChipDialogController>("Prefabs/CreateItemChipDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({MenuDialogKind::ITEM_CHIP});
    controller.SetDataAdapter({mDataAdapter});
    return controller;
}
