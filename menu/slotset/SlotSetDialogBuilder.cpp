/*
 * Places the slot dialog and hands it title, chip adapters and listener.
 */
#include "menu/slotset/SlotSetDialogBuilder.h"

#include "menu/slotset/SlotSetDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

SlotSetDialogController& SlotSetDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<SlotSetDialogController>(TEMPLATE, parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    // Kinds and adapters both go skill chip first, then item chip, matching the controller's tab
    // indices 0 and 1.
    controller.SetKind({MenuDialogKind::SKILL_CHIP, MenuDialogKind::ITEM_CHIP});
    controller.SetDataAdapter({mSkillChipDataAdapter, mItemChipDataAdapter});
    controller.SetListener(mListener);
    return controller;
}
