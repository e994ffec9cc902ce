/*
 * Collects a title and four adapters and turns them into a placed inventory dialog. Position
 * carries the meaning throughout: equipment, skill chips, members, other items. The list overload
 * checks its length and then hands over to the overload with named parameters, and Show passes
 * kinds and adapters in that same order.
 */
#include "menu/ownership/InventoryDialogBuilder.h"

#include "engine/core/GameError.h"
#include "menu/layouts/MenuDialogKind.h"
#include "menu/ownership/InventoryDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

void InventoryDialogBuilder::SetDataAdapter(std::shared_ptr<BaseDataAdapter> equip,
                                            std::shared_ptr<BaseDataAdapter> skillChip,
                                            std::shared_ptr<BaseDataAdapter> member,
                                            std::shared_ptr<BaseDataAdapter> otherItem) {
    mEquipItemDataAdapter = std::move(equip);
    mSkillChipDataAdapter = std::move(skillChip);
    mMemberDataAdapter = std::move(member);
    mOtherItemDataAdapter = std::move(otherItem);
}

void InventoryDialogBuilder::SetDataAdapter(std::vector<std::unique_ptr<BaseDataAdapter>> adapters) {
    // Checked before anything is moved, so a list of three or five throws and leaves the builder's
    // earlier adapters in place.
    if (adapters.size() != 4)
        throw engine::ArgumentError("InventoryDialogBuilder: four adapters expected, got " +
                                    std::to_string(adapters.size()));
    // Each unique_ptr becomes a shared_ptr here, which lets Show give the controller a share while
    // the builder keeps its own.
    SetDataAdapter(std::move(adapters[0]), std::move(adapters[1]), std::move(adapters[2]),
                   std::move(adapters[3]));
}

InventoryDialogController& InventoryDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<InventoryDialogController>("Prefabs/InventoryDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    // Kind i and adapter i describe the same page, so a change of order has to be made in both
    // lists.
    controller.SetKind({MenuDialogKind::EQUIP, MenuDialogKind::SKILL_CHIP, MenuDialogKind::MEMBER,
                        MenuDialogKind::OTHER_ITEM});
    controller.SetDataAdapter(
        {mEquipItemDataAdapter, mSkillChipDataAdapter, mMemberDataAdapter, mOtherItemDataAdapter});
    return controller;
}
