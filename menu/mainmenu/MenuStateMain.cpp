/*
 * Answers the menu's top panel and carries out its two rewarded offers. Panel clicks either move
 * the controller to a sub state or open a dialog under its view parent. An ad offer runs in steps:
 * the player accepts, the menu is blocked by a buttonless dialog and remembered in mTmpParent, and
 * the ad is requested with a relay as listener. The first reward, failure or close event then
 * takes the remembered menu, clears it and unblocks it, so later events of the same ad find
 * nothing to do. Only a reward changes the tables.
 */
#include "menu/mainmenu/MenuStateMain.h"

#include "app/ads/MyVideoAd.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "menu/base/AbstractCheckStaminaState.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MenuStateEquip.h"
#include "menu/mainmenu/MenuStateMember.h"
#include "menu/mainmenu/MenuStateSkillChip.h"
#include "menu/mainmenu/PendingDialog.h"
#include "menu/quest/QuestSelectDialogBuilder.h"
#include "menu/powerup/CreateItemChipDialogBuilder.h"
#include "menu/shop/ShopSelectDialogBuilder.h"
#include "model/growth/GetInfoAboutLevelUpItemChip.h"
#include "model/items/ItemChipDataAdapter.h"
#include "model/clock/TimeManager.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

using KEY = TextManager::KEY;

GameTransactionTable& GameTable() { return MyDatabase::Require<GameTransactionTable>(); }

// For notices that need no answer: the OK button has no callback, so nothing further runs in this
// state.
void ShowOneButtonDialog(engine::GameObject& parent, const std::string& title, const std::string& message) {
    SimpleDialogBuilder builder;
    builder.SetTitle(title);
    builder.SetMessage(message);
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    builder.Show(parent);
}

// Throws a GameError when no TimeManager exists, rather than letting the quest list be built from
// a made-up time.
DateTime Now() {
    TimeManager* clock = TimeManager::Instance();
    if (clock == nullptr) throw engine::GameError("MenuStateMain: the game clock is not running");
    return clock->GetNowTime();
}

} // namespace

MenuStateMain& MenuStateMain::Instance() {
    static MenuStateMain sinstance;
    return sinstance;
}

// Order is the contract: entry 1 goes with OnClickMainMenuButton1, entry 6 with
// OnClickMainMenuButton6. Moving a label without its handler would open the wrong screen.
std::vector<MainMenuButtonManager::Info> MenuStateMain::GetMenuStateMainButtonInfoList() {
    return {{TextManager::Get(KEY::LABEL_MENU_EQUIP), true},
            {TextManager::Get(KEY::LABEL_MENU_SKILL_CHIP), true},
            {TextManager::Get(KEY::LABEL_MENU_ITEM_CHIP), true},
            {TextManager::Get(KEY::LABEL_MENU_MEMBER), true},
            {TextManager::Get(KEY::LABEL_MENU_QUEST), true},
            {TextManager::Get(KEY::LABEL_MENU_SHOP), true}};
}

// The sub states are process-wide objects, so the controller may keep a plain pointer to the one
// it is given.
void MenuStateMain::OnClickMainMenuButton1(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    parent.NextState(MenuStateEquip::Instance());
}

void MenuStateMain::OnClickMainMenuButton2(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    parent.NextState(MenuStateSkillChip::Instance());
}

// The adapter receives a plain pointer to the rule. The rule is static so that it is still there
// after this method returns, for as long as the dialog uses the adapter.
void MenuStateMain::OnClickMainMenuButton3(MainMenuCtr& parent) {
    static const GetInfoAboutLevelUpItemChip sRule;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    auto adapter = std::make_shared<ItemChipDataAdapter>();
    adapter->SetIGetInfoAboutPowerUp(&sRule);
    CreateItemChipDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_MENU_ITEM_CHIP));
    builder.SetDataAdapter(std::move(adapter));
    builder.Show(parent.GetViewParent());
}

void MenuStateMain::OnClickMainMenuButton4(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    parent.NextState(MenuStateMember::Instance());
}

void MenuStateMain::OnClickMainMenuButton5(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The mark is cleared by opening the list, not by playing a quest. The flag is saved at once
    // so the mark does not return at the next start, and when it is already clear no save is made.
    if (UserData::ExistNewQuestFlg()) {
        UserData::SetExistNewQuestFlg(false);
        UserData::Save();
        parent.DismissNewMark();
    }
    QuestSelectDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_SELECT_QUEST));
    builder.SetQuestInfoList(QuestSelectDialogBuilder::QuestStageList(Now()),
                             QuestSelectDialogBuilder::SpecialStageList());
    builder.Show(parent.GetViewParent());
}

// The shop builder gets the controller itself as well as the view parent under which its dialog is
// shown.
void MenuStateMain::OnClickMainMenuButton6(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShopSelectDialogBuilder builder;
    builder.SetMenuController(&parent);
    builder.Show(parent.GetViewParent());
}

void MenuStateMain::OnClickBonusButton(MainMenuCtr&) { AudioManager::PlaySound(Define::SOUND_BUTTON); }

// Finds the relay on the menu's own object, or adds it on the first ad, so repeated ads reuse one
// relay. As a component it goes away with the menu scene, while this state stays.
engine::Ref<VideoAdEventListener> MenuStateMain::AdListenerOf(MainMenuCtr& parent) {
    engine::GameObject& object = parent.GetGameObject();
    auto* relay = object.GetComponent<MenuStateAdRelay>();
    if (relay == nullptr) relay = &object.AddComponent<MenuStateAdRelay>();
    return engine::Ref<VideoAdEventListener>(relay);
}

void MenuStateMain::OnClickStaminaButton(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The button's callback runs later, when the menu may be gone, so it captures a weak reference
    // and tests it instead of using parent.
    engine::Ref<MainMenuCtr> menu(&parent);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_HEAL_STAMINA));
    builder.SetMessage(TextManager::Get(KEY::DESC_HEAL_STAMINA));
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_SHOW_AD), [this, menu] {
        if (!menu) return;
        // The blocking dialog and mTmpParent are set before the load begins. If the load reported
        // a failure at once, the handler would otherwise find no menu, and the dialog would then
        // stay open.
        menu->ShowNoButtonDialog();
        mTmpParent = menu;
        MyVideoAd::Instance().LoadRewardStamina(AdListenerOf(*menu));
    });
    builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CANCEL), nullptr);
    builder.Show(parent.GetViewParent());
}

// Sets stamina to the maximum instead of adding to it, whatever it was before. The table is
// written first, then the display is brought in line and the player told. Called only once an ad's
// reward has arrived.
void MenuStateMain::HealStamina(MainMenuCtr& parent) {
    GameTransactionData& game = GameTable().GetData();
    game.stamina = Define::MAX_STAMINA_PT;
    GameTable().Update();
    parent.SetStamina(Define::MAX_STAMINA_PT);
    ShowOneButtonDialog(parent.GetViewParent(), TextManager::Get(KEY::LABEL_HEAL_STAMINA),
                        TextManager::Get(KEY::DESC_HEAL_STAMINA_FINISH));
}

// Offers double get according to how often it was taken today. With a count of 0, 4 uses remain
// and the label is "execute"; with 1, 3 remain and it is "one more"; with 4, none remain and only
// a close button is shown.
void MenuStateMain::OnClickDoubleGetButton(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    const int count = GameTable().GetData().GetQuestLimitedFlg(INDEX_LIMITED_QUEST_DOUBLE_GET);
    const int remaining = MAX_DOUBLE_GET_PER_DAY - count;
    // The item waives the ad, not the daily limit: with it, uses two to four are granted directly,
    // but a fifth is still refused.
    const bool free = count <= 0 || HaveItemNum(Define::DB_EX_ITEM_ID_INFINITY_STAMINA) > 0;
    const int seconds = MyDatabase::Require<TotalOptionTransactionTable>().GetDoubleGetSecondData().num;

    engine::Ref<MainMenuCtr> menu(&parent);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_DOUBLE_GET));
    builder.SetMessage(StringFormat(TextManager::Get(KEY::DESC_DOUBLE_GET), seconds, remaining));
    // Remaining and free are copied as they stood when the dialog opened. The same action serves
    // the close button, where remaining is 0 or less and it returns without granting anything.
    auto action = [this, menu, remaining, free] {
        if (remaining <= 0 || !menu) return;
        if (free) {
            AudioManager::PlaySound(Define::SOUND_SUCCESS);
            AddDoubleGetSecond(*menu);
        } else {
            ShowDoubleGetSecondAdDialog(*menu);
        }
    };
    if (remaining <= 0) {
        builder.SetPositiveButton(TextManager::Get(KEY::LABEL_CLOSE), action);
        builder.SetSingleButton(true);
    } else {
        builder.SetPositiveButton(TextManager::Get(count <= 0 ? KEY::LABEL_EXECUTE : KEY::LABEL_ONE_MORE),
                                  action);
        builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CANCEL), nullptr);
    }
    builder.Show(parent.GetViewParent());
}

// Second step for a use that is not free. It only asks and starts the ad; time and count change
// later, in OnAdRewarded, so cancelling here costs the player nothing.
void MenuStateMain::ShowDoubleGetSecondAdDialog(MainMenuCtr& parent) {
    engine::Ref<MainMenuCtr> menu(&parent);
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_ONE_MORE_DOUBLE_GET));
    builder.SetMessage(TextManager::Get(KEY::DESC_ONE_MORE_DOUBLE_GET));
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_SHOW_AD), [this, menu] {
        if (!menu) return;
        menu->ShowNoButtonDialog();
        mTmpParent = menu;
        MyVideoAd::Instance().LoadDoubleGetBonus(AdListenerOf(*menu));
    });
    builder.SetNegativeButton(TextManager::Get(KEY::LABEL_CANCEL), nullptr);
    builder.Show(parent.GetViewParent());
}

// Grants one use: adds the time, counts it, then reports both. With 600 seconds left and a count
// of 1, the row becomes 4200, the count 2, and the message gives 4200 seconds and 2 uses left. The
// daily limit is not tested here; OnClickDoubleGetButton does that before leading here.
void MenuStateMain::AddDoubleGetSecond(MainMenuCtr& parent) {
    TotalOptionTransactionTable& options = MyDatabase::Require<TotalOptionTransactionTable>();
    // This is a copy, so the added seconds reach the table only through Update. The game data
    // below is a reference, changed in place and then updated.
    TotalOptionTransactionData row = options.GetDoubleGetSecondData();
    row.num += DOUBLE_GET_SECONDS;
    options.Update(row);

    GameTransactionData& game = GameTable().GetData();
    const int count = game.GetQuestLimitedFlg(INDEX_LIMITED_QUEST_DOUBLE_GET) + 1;
    game.SetQuestLimitedFlg(INDEX_LIMITED_QUEST_DOUBLE_GET, count);
    GameTable().Update();

    ShowOneButtonDialog(
        parent.GetViewParent(), TextManager::Get(KEY::LABEL_DOUBLE_GET),
        StringFormat(TextManager::Get(KEY::DESC_DOUBLE_GET_FINISH), row.num, MAX_DOUBLE_GET_PER_DAY - count));
}

// Pays out for the menu that asked; if none is waiting or its scene is gone, nothing is granted.
// The ad's amount is ignored, since the constants fix the size of both rewards. Which offer was
// accepted is told by kind alone, and an unknown kind just unblocks the menu.
void MenuStateMain::OnAdRewarded(int kind, double) {
    MainMenuCtr* parent = mTmpParent.Get();
    if (parent == nullptr) return;
    // Cleared before anything else happens, so a close event following the reward returns early
    // and the reward is paid once.
    mTmpParent = {};
    parent->DismissNoButtonDialog();
    if (kind == static_cast<int>(MyVideoAd::Kind::DOUBLE_GET_BONUS)) {
        AddDoubleGetSecond(*parent);
    } else if (kind == static_cast<int>(MyVideoAd::Kind::HEAL_STAMINA)) {
        HealStamina(*parent);
    }
}

// Ends the wait without a grant and shows the reason after the standard error text. The day's
// count is untouched, so the player can try again.
void MenuStateMain::OnFailedToLoad(std::string reason) {
    MainMenuCtr* parent = mTmpParent.Get();
    if (parent == nullptr) return;
    mTmpParent = {};
    parent->DismissNoButtonDialog();
    ShowOneButtonDialog(parent->GetViewParent(), TextManager::Get(KEY::LABEL_ERROR),
                        TextManager::Get(KEY::DESC_SHOW_AD_ERROR) + reason);
}

// Reached with a menu still waiting only if neither a reward nor a failure came first; it then
// just lifts the blocking dialog.
void MenuStateMain::OnAdClosed() {
    MainMenuCtr* parent = mTmpParent.Get();
    if (parent == nullptr) return;
    mTmpParent = {};
    parent->DismissNoButtonDialog();
}
