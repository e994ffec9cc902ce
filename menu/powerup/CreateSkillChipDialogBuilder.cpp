/*
 * Places the dialog prefab under the given parent and sets its root object, title, kind and item
 * adapter before returning the controller; the builder keeps its own share of the adapter.
 */
#include "menu/powerup/CreateSkillChipDialogBuilder.h"

#include "menu/powerup/CreateSkillChipDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

CreateSkillChipDialogController& CreateSkillChipDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<CreateSkillChipDialogController>("Prefabs/CreateSkillChipDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({MenuDialogKind::SKILL_CHIP});
    controller.SetDataAdapter({mDataAdapter});
    return controller;
}
