/*
 * Places the prefab under the parent and passes the stored title and specs to its controller; Show
 * leaves them in place, so one builder can be shown repeatedly.
 */
#include "menu/detail/EquipDetailDialogBuilder.h"

#include "ui/UiTemplate.h"

EquipDetailDialogController& EquipDetailDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<EquipDetailDialogController>("Prefabs/EquipDetailDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    // SetSpecs only stores the pairs and Start writes them to the rows, so this must happen before
    // Start runs.
    controller.SetSpecs(mSpecStrings1, mSpecStrings2);
    return controller;
}
