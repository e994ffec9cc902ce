#include "menu/mainmenu/MenuPlayDialogFactory.h"

#include "foundation/TextManager.h"
#include "menu/mainmenu/PendingDialog.h"
#include "menu/powerup/LevelUpTalentDialogBuilder.h"
#include "menu/status/StatusDialogBuilder.h"
#include "model/items/BaseDataAdapter.h"

MenuPlayDialogFactory& MenuPlayDialogFactory::Instance() {
    static MenuPlayDialogFactory sinstance;
    return sinstance;
}

void MenuPlayDialogFactory::ShowStatusDialog(engine::GameObject& parent) {
    StatusDialogBuilder().Show(parent);
}

void MenuPlayDialogFactory::ShowLevelUpTalentDialog(engine::GameObject& parent) {
    LevelUpTalentDialogBuilder().Show(parent);
}

void MenuPlayDialogFactory::ShowInventoryDialog(engine::GameObject&, const std::string& title,
                                                std::vector<std::unique_ptr<BaseDataAdapter>>) {
    ShowPendingDialog("InventoryDialogBuilder", title);
}

void MenuPlayDialogFactory::ShowSlotSetDialog(engine::GameObject&, const std::string& title,
                                              std::unique_ptr<BaseDataAdapter>,
                                              std::unique_ptr<BaseDataAdapter>, SlotSetDialogEventListener&) {
    ShowPendingDialog("SlotSetDialogBuilder", title);
}

void MenuPlayDialogFactory::ShowAllSellDialog(engine::GameObject&, const std::string& title) {
    ShowPendingDialog("AllSellDialogBuilder", title);
}
