/*
 * Keeps one process-wide pointer to the dialog factory in use and answers Get with it, or with a
 * built-in fallback that writes one log line per request while the pointer is null. Set swaps the
 * pointer, so later Get calls see the change while references already handed out still refer to
 * the earlier factory.
 */
#include "menu/base/PlayDialogFactory.h"

#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "model/items/BaseDataAdapter.h"

namespace {

// Stands in for the screens that are not part of the game yet: the button sounds, nothing opens.
class LoggingPlayDialogFactory : public PlayDialogFactory {
public:
    void ShowStatusDialog(engine::GameObject&) override { Log::I("PlayDialogFactory: no status dialog"); }
    void ShowLevelUpTalentDialog(engine::GameObject&) override {
        Log::I("PlayDialogFactory: no talent dialog");
    }
    // The adapters arrive by value, so the ones passed in are destroyed when the call ends, which
    // needs the complete BaseDataAdapter type.
    void ShowInventoryDialog(engine::GameObject&, const std::string&,
                             std::vector<std::unique_ptr<BaseDataAdapter>>) override {
        Log::I("PlayDialogFactory: no inventory dialog");
    }
    void ShowSlotSetDialog(engine::GameObject&, const std::string&, std::unique_ptr<BaseDataAdapter>,
                           std::unique_ptr<BaseDataAdapter>, SlotSetDialogEventListener&) override {
        Log::I("PlayDialogFactory: no slot set dialog");
    }
    void ShowAllSellDialog(engine::GameObject&, const std::string&) override {
        Log::I("PlayDialogFactory: no sell-all dialog");
    }
};

// Returns the pointer by reference so that Get reads and Set writes the same variable.
PlayDialogFactory*& Current() {
    static PlayDialogFactory* sFactory = nullptr;
    return sFactory;
}

} // namespace

PlayDialogFactory& PlayDialogFactory::Get() {
    static LoggingPlayDialogFactory sLogging;
    return Current() != nullptr ? *Current() : sLogging;
}

// A registered factory has to stay alive until another Set call replaces it, because Get
// dereferences the stored pointer.
void PlayDialogFactory::Set(PlayDialogFactory* factory) { Current() = factory; }
