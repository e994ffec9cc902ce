/*
 * Declares the object that lets play scenes open menu dialogs through PlayDialogFactory, without
 * including the dialog builders themselves.
 */
#pragma once

#include "menu/base/PlayDialogFactory.h"

// The game's shared header and footer dialogs, for the menu and the battle alike.
class MenuPlayDialogFactory : public PlayDialogFactory {
public:
    void ShowStatusDialog(engine::GameObject& parent) override;
    void ShowLevelUpTalentDialog(engine::GameObject& parent) override;
    void ShowInventoryDialog(engine::GameObject& parent, const std::string& title,
                             std::vector<std::unique_ptr<BaseDataAdapter>> adapters) override;
    // The adapters pass to the dialog's side by unique_ptr, while the listener remains the
    // caller's.
    void ShowSlotSetDialog(engine::GameObject& parent, const std::string& title,
                           std::unique_ptr<BaseDataAdapter> skillChipAdapter,
                           std::unique_ptr<BaseDataAdapter> itemChipAdapter,
                           SlotSetDialogEventListener& listener) override;
    void ShowAllSellDialog(engine::GameObject& parent, const std::string& title) override;

    // Created on the first call and kept until the process ends; InstallMainMenu registers this
    // object.
    static MenuPlayDialogFactory& Instance();
};
