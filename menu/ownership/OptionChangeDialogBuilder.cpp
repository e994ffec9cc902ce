/*
 * Gathers a title, a kind and a data adapter, then places the dialog prefab and hands them to its
 * controller.
 */
#include "menu/ownership/OptionChangeDialogBuilder.h"

#include "foundation/TextManager.h"
#include "menu/ownership/OptionChangeDialogController.h"
#include "model/growth/GetInfoAboutOptionChangeEquipItem.h"
#include "model/items/EquipItemDataAdapter.h"
#include "ui/UiTemplate.h"

OptionChangeDialogBuilder OptionChangeDialogBuilder::ForEquipment() {
    // The adapter is given the rule by address, so static storage keeps that address valid after
    // this function returns.
    static const GetInfoAboutOptionChangeEquipItem sRule;
    auto adapter = std::make_shared<EquipItemDataAdapter>();
    adapter->SetIGetInfoAboutPowerUp(&sRule);
    OptionChangeDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_MENU_OPTION) +
                     TextManager::Get(TextManager::KEY::LABEL_ADD_EQUIP));
    builder.SetKind(MenuDialogKind::EQUIP);
    builder.SetDataAdapter(std::move(adapter));
    return builder;
}

OptionChangeDialogController& OptionChangeDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceWith<OptionChangeDialogController>("Prefabs/OptionChangeDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    // The controller takes lists; this dialog passes one kind and, at the same position, the
    // adapter that belongs to it.
    controller.SetKind({mTableViewKind});
    controller.SetDataAdapter({mDataAdapter});
    return controller;
}
