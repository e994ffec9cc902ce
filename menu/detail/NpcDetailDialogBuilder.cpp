/*
 * Places the NPC dialog under the parent and has its controller load the row for the stored id,
 * which is 0 unless SetData was called.
 */
#include "menu/detail/NpcDetailDialogBuilder.h"

#include "menu/detail/NpcDetailDialogController.h"
#include "ui/UiTemplate.h"

NpcDetailDialogController& NpcDetailDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<NpcDetailDialogController>("Prefabs/NpcDetailDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetData(mNpcId);
    return controller;
}
