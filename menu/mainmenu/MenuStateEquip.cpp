/*
 * Runs the equipment sub panel: it supplies the guide text and button labels, and answers each
 * button by opening a dialog under the menu's view parent. The rank-up, level-up and grade-up
 * buttons go through helpers shared with the member panel, fed with an equipment adapter. The
 * state holds no data about the menu; the controller is passed into each click, so one
 * process-wide object is enough.
 */
#include "menu/mainmenu/MenuStateEquip.h"

#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MenuStatePowerUp.h"
#include "menu/ownership/CustomizeDialogBuilder.h"
#include "menu/ownership/OptionChangeDialogBuilder.h"
#include "model/growth/GetInfoAboutLevelUpEquipItem.h"
#include "model/growth/GetInfoAboutRankUpEquipItem.h"
#include "model/items/EquipItemDataAdapter.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

using KEY = TextManager::KEY;
using namespace MenuStatePowerUp;

constexpr const char* COMPOSITION_TITLE = "アップデート予告！";
constexpr const char* COMPOSITION_MESSAGE =
    "[開発者よりコメント]\nごめんね！本機能は現在ゲームバランスの調整中なんだ！\n\n"
    "エクスカリバーとゲイボルグを組み合わせてエスカリボルグ～みたいな機能になる予定だよ！\n\n"
    "みんながいっぱい応援してくれたら早く実装できるかもしれないしできないかもしれない！\n\n"
    "とにかくがんばって開発してるから応援してくれると嬉しいよっ！！！";

// The growth rules have no per-dialog data and live at namespace scope, so they outlast any
// adapter that refers to them.
const GetInfoAboutRankUpEquipItem sRankUpRule;
const GetInfoAboutLevelUpEquipItem sLevelUpRule;

// Makes a new adapter per call, so the rank-up, level-up and grade-up dialogs never share one, nor
// a rule set on it.
std::shared_ptr<BaseDataAdapter> Adapter() { return std::make_shared<EquipItemDataAdapter>(); }

} // namespace

MenuStateEquip& MenuStateEquip::Instance() {
    static MenuStateEquip sinstance;
    return sinstance;
}

std::optional<std::string> MenuStateEquip::GetGuideText() { return TextManager::Get(KEY::LABEL_MENU_EQUIP); }

// Position decides meaning: the first entry labels the button handled by OnClickMainMenuButton1,
// and so on to the sixth. Reorder entries and handlers together.
std::vector<MainMenuButtonManager::Info> MenuStateEquip::GetButtonInfoList() {
    return {{TextManager::Get(KEY::LABEL_MENU_RANKUP), true},
            {TextManager::Get(KEY::LABEL_MENU_LEVELUP), true},
            {TextManager::Get(KEY::LABEL_MENU_GRADEUP), true},
            {TextManager::Get(KEY::LABEL_MENU_OPTION), true},
            {TextManager::Get(KEY::LABEL_MENU_EQUIP_CUSTOMIZE), true},
            {TextManager::Get(KEY::LABEL_MENU_EQUIP_COMPOSITION), true}};
}

void MenuStateEquip::OnClickMainMenuButton1(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowRankUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_RANKUP, KEY::LABEL_ADD_EQUIP),
               MenuDialogKind::EQUIP, WithRule(Adapter(), sRankUpRule));
}

void MenuStateEquip::OnClickMainMenuButton2(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowLevelUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_LEVELUP, KEY::LABEL_ADD_EQUIP),
                MenuDialogKind::EQUIP, WithRule(Adapter(), sLevelUpRule));
}

// Unlike rank-up and level-up, grade-up passes the bare adapter, with no rule and no dialog kind.
void MenuStateEquip::OnClickMainMenuButton3(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowGradeUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_GRADEUP, KEY::LABEL_ADD_EQUIP), Adapter());
}

void MenuStateEquip::OnClickMainMenuButton4(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    OptionChangeDialogBuilder::ForEquipment().Show(parent.GetViewParent());
}

void MenuStateEquip::OnClickMainMenuButton5(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    CustomizeDialogBuilder::ForEquipment().Show(parent.GetViewParent());
}

// Shows a fixed notice and touches no game data. The null callback means OK carries no action of
// its own, and with Define::DEBUG set the click ends after its sound.
void MenuStateEquip::OnClickMainMenuButton6(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (Define::DEBUG) return;
    SimpleDialogBuilder builder;
    builder.SetTitle(COMPOSITION_TITLE);
    builder.SetMessage(COMPOSITION_MESSAGE);
    builder.SetPositiveButton(TextManager::Get(KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    builder.Show(parent.GetViewParent());
}
