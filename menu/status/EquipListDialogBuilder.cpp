/*
 * Places the equipment list prefab under the parent, then sets base and title before Init fills
 * the rows from the adapter.
 */
#include "menu/status/EquipListDialogBuilder.h"

#include "menu/status/EquipListDialogController.h"
#include "ui/UiTemplate.h"

EquipListDialogController& EquipListDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<EquipListDialogController>("Prefabs/EquipListDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.Init(mDataAdapter);
    return controller;
}
