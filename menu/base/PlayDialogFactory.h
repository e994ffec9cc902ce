#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class SlotSetDialogEventListener;

// The dialogs behind the shared header and footer buttons. The play-scene base opens them only
// through this door, so that each dialog's own screen plugs in where it is built, and tests can
// see which dialog a button asked for.
class PlayDialogFactory {
public:
    virtual ~PlayDialogFactory() = default;

    virtual void ShowStatusDialog(engine::GameObject& parent) = 0;
    virtual void ShowLevelUpTalentDialog(engine::GameObject& parent) = 0;
    // One tab per adapter, in order.
    virtual void ShowInventoryDialog(engine::GameObject& parent, const std::string& title,
                                     std::vector<std::unique_ptr<BaseDataAdapter>> adapters) = 0;
    virtual void ShowSlotSetDialog(engine::GameObject& parent, const std::string& title,
                                   std::unique_ptr<BaseDataAdapter> skillChipAdapter,
                                   std::unique_ptr<BaseDataAdapter> itemChipAdapter,
                                   SlotSetDialogEventListener& listener) = 0;
    virtual void ShowAllSellDialog(engine::GameObject& parent, const std::string& title) = 0;

    // The factory in use; until a screen registers, one that only logs the request.
    static PlayDialogFactory& Get();
    // Not owned; nullptr restores the logging one.
    static void Set(PlayDialogFactory* factory);
};
