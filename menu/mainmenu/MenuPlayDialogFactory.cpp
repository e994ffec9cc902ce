/*
 * Opens the status, talent, inventory, slot-set and sell-all dialogs for callers that know only
 * the PlayDialogFactory interface. Each call configures a fresh local builder and shows its dialog
 * under the parent it is given. The factory keeps no data of its own, so one shared object serves
 * all scenes and calls do not affect each other.
 */
#include "menu/mainmenu/MenuPlayDialogFactory.h"

#include "foundation/TextManager.h"
#include "menu/mainmenu/PendingDialog.h"
#include "menu/ownership/AllSellDialogBuilder.h"
#include "menu/ownership/InventoryDialogBuilder.h"
#include "menu/powerup/LevelUpTalentDialogBuilder.h"
#include "menu/slotset/SlotSetDialogBuilder.h"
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

// Takes over the adapters: after the move the caller's list no longer owns them. Title and
// adapters are set before Show, as the builder is gone when the method returns.
void MenuPlayDialogFactory::ShowInventoryDialog(engine::GameObject& parent, const std::string& title,
                                                std::vector<std::unique_ptr<BaseDataAdapter>> adapters) {
    InventoryDialogBuilder builder;
    builder.SetTitle(title);
    builder.SetDataAdapter(std::move(adapters));
    builder.Show(parent);
}

// Both adapters change owner, skill chips first and item chips second. The listener does not: the
// builder gets its address, so it stays the caller's to keep alive.
void MenuPlayDialogFactory::ShowSlotSetDialog(engine::GameObject& parent, const std::string& title,
                                              std::unique_ptr<BaseDataAdapter> skillChipAdapter,
                                              std::unique_ptr<BaseDataAdapter> itemChipAdapter,
                                              SlotSetDialogEventListener& listener) {
    SlotSetDialogBuilder builder;
    builder.SetTitle(title);
    builder.SetDataAdapter(std::move(skillChipAdapter), std::move(itemChipAdapter));
    builder.SetListener(&listener);
    builder.Show(parent);
}

void MenuPlayDialogFactory::ShowAllSellDialog(engine::GameObject& parent, const std::string& title) {
    AllSellDialogBuilder builder;
    builder.SetTitle(title);
    builder.Show(parent);
}
