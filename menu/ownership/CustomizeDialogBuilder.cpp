/*
 * Prepares the customize dialog in two steps: a factory fills in title, kind and adapter for
 * equipment or skill chips, and Show places the template and passes them on. Kind and adapter have
 * to agree, because the kind picks the controller's strategy while the adapter goes with the items
 * to list.
 */
#include "menu/ownership/CustomizeDialogBuilder.h"

#include "foundation/TextManager.h"
#include "menu/ownership/CustomizeDialogController.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "ui/UiTemplate.h"

CustomizeDialogBuilder CustomizeDialogBuilder::ForEquipment() {
    CustomizeDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_MENU_EQUIP_CUSTOMIZE) +
                     TextManager::Get(TextManager::KEY::LABEL_ADD_EQUIP));
    builder.SetKind(MenuDialogKind::EQUIP);
    builder.SetDataAdapter(std::make_shared<EquipItemDataAdapter>());
    return builder;
}

CustomizeDialogBuilder CustomizeDialogBuilder::ForSkillChip() {
    CustomizeDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_MENU_SKILL_CUSTOMIZE) +
                     TextManager::Get(TextManager::KEY::LABEL_ADD_SKILL));
    builder.SetKind(MenuDialogKind::SKILL_CHIP);
    builder.SetDataAdapter(std::make_shared<SkillChipDataAdapter>());
    return builder;
}

CustomizeDialogController& CustomizeDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<CustomizeDialogController>("Prefabs/CustomizeDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    // The controller's Start reads the kind to choose its strategy, so the kind must be set before
    // Start runs.
    controller.SetKind({mTableViewKind});
    controller.SetDataAdapter({mDataAdapter});
    return controller;
}
