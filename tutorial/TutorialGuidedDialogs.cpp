/*
 * Connects the step states to the concrete dialogs. Get returns the implementation in force, and
 * the default one sets up a builder per call, opens the dialog under the menu's view parent and
 * moves the step's completion action into it. Set puts another implementation in its place for
 * later calls to Get.
 */
#include "tutorial/TutorialGuidedDialogs.h"

#include "menu/layouts/MenuDialogKind.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "model/growth/GetInfoAboutLevelUpEquipItem.h"
#include "model/items/EquipItemDataAdapter.h"
#include "tutorial/TutorialLevelUpDialogBuilder.h"
#include "tutorial/TutorialLevelUpTalentDialogBuilder.h"
#include "tutorial/TutorialMemberDialogs.h"
#include "tutorial/TutorialShopDialogs.h"

namespace {

// The adapter is given a bare pointer to this rule, so the rule is static and outlives the dialogs
// that use it.
const GetInfoAboutLevelUpEquipItem sLevelUpRule;

// The game's guided dialogs.
class GameDialogs final : public TutorialGuidedDialogs {
public:
    void ShowLevelUp(MainMenuCtr& parent, const std::string& title, Action action) override {
        // A new adapter for each opening, held by shared ownership so that it can outlive this
        // call.
        auto adapter = std::make_shared<EquipItemDataAdapter>();
        adapter->SetIGetInfoAboutPowerUp(&sLevelUpRule);
        TutorialLevelUpDialogBuilder builder;
        builder.SetTitle(title);
        builder.SetKind(MenuDialogKind::EQUIP);
        builder.SetDataAdapter(std::move(adapter));
        builder.Show(parent.GetViewParent(), std::move(action));
    }
    void ShowLevelUpTalent(MainMenuCtr& parent, Action action) override {
        TutorialLevelUpTalentDialogBuilder().Show(parent.GetViewParent(), std::move(action));
    }
    void ShowMemberEmployment(MainMenuCtr& parent, const std::string& title, Action action) override {
        TutorialMemberEmploymentDialogBuilder builder;
        builder.SetTitle(title);
        builder.SetMenuController(&parent);
        builder.Show(parent.GetViewParent(), std::move(action));
    }
    void ShowMemberFormation(MainMenuCtr& parent, const std::string& title, Action action) override {
        TutorialMemberFormationDialogBuilder builder;
        builder.SetTitle(title);
        builder.Show(parent.GetViewParent(), std::move(action));
    }
    void ShowShopSelect(MainMenuCtr& parent, Action action) override {
        TutorialShopSelectDialogBuilder builder;
        builder.SetMenuController(&parent);
        builder.Show(parent.GetViewParent(), std::move(action));
    }
};

GameDialogs sGameDialogs;
TutorialGuidedDialogs* sDialogs = nullptr;

} // namespace

TutorialGuidedDialogs& TutorialGuidedDialogs::Get() { return sDialogs != nullptr ? *sDialogs : sGameDialogs; }

// The pointer is kept as it is, so the object must stay alive until Set is called again, for
// instance with nullptr.
void TutorialGuidedDialogs::Set(TutorialGuidedDialogs* dialogs) { sDialogs = dialogs; }
