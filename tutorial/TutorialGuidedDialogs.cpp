#include "tutorial/TutorialGuidedDialogs.h"

#include "foundation/Log.h"
#include "menu/layouts/MenuDialogKind.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/PendingDialog.h"
#include "model/growth/GetInfoAboutLevelUpEquipItem.h"
#include "model/items/EquipItemDataAdapter.h"
#include "tutorial/TutorialLevelUpDialogBuilder.h"
#include "tutorial/TutorialLevelUpTalentDialogBuilder.h"

namespace {

const GetInfoAboutLevelUpEquipItem sLevelUpRule;

void NoGuide(const char* dialog) {
    Log::I(std::string("TutorialGuidedDialogs: no guided ") + dialog + " yet; the step stays open");
}

// The guided dialogs the game has; where a guided variant is not in the game yet, the ordinary
// dialog's stand-in, with which the step can be looked at but not completed.
class GameDialogs final : public TutorialGuidedDialogs {
public:
    void ShowLevelUp(MainMenuCtr& parent, const std::string& title, Action action) override {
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
    void ShowMemberEmployment(MainMenuCtr&, const std::string& title, Action) override {
        NoGuide("recruitment");
        ShowPendingDialog("MemberEmploymentDialogBuilder", title);
    }
    void ShowMemberFormation(MainMenuCtr&, const std::string& title, Action) override {
        NoGuide("formation");
        ShowPendingDialog("MemberFormationDialogBuilder", title);
    }
    void ShowShopSelect(MainMenuCtr&, Action) override {
        NoGuide("shop");
        ShowPendingDialog("ShopSelectDialogBuilder", "");
    }
};

GameDialogs sGameDialogs;
TutorialGuidedDialogs* sDialogs = nullptr;

} // namespace

TutorialGuidedDialogs& TutorialGuidedDialogs::Get() { return sDialogs != nullptr ? *sDialogs : sGameDialogs; }

void TutorialGuidedDialogs::Set(TutorialGuidedDialogs* dialogs) { sDialogs = dialogs; }
