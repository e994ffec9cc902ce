/*
 * Runs the member sub panel: it labels the buttons and opens the hiring, formation, rank-up,
 * level-up and grade-up dialogs under the menu's view parent. The three growth dialogs use the
 * same helpers as the equipment panel, but with a member adapter, member rules and the MEMBER
 * kind. Nothing is kept between clicks, as each handler gets the controller as its argument.
 */
#include "menu/mainmenu/MenuStateMember.h"

#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MenuStatePowerUp.h"
#include "foundation/TextManager.h"
#include "menu/member/MemberEmploymentDialogBuilder.h"
#include "menu/member/MemberFormationDialogBuilder.h"
#include "model/growth/GetInfoAboutLevelUpMember.h"
#include "model/growth/GetInfoAboutRankUpMember.h"
#include "model/items/MemberDataAdapter.h"

namespace {

using KEY = TextManager::KEY;
using namespace MenuStatePowerUp;

// Kept at namespace scope and shared by all openings, so a rule outlives the adapter it is
// attached to.
const GetInfoAboutRankUpMember sRankUpRule;
const GetInfoAboutLevelUpMember sLevelUpRule;

// A fresh adapter per click keeps one dialog's rule out of the next.
std::shared_ptr<BaseDataAdapter> Adapter() { return std::make_shared<MemberDataAdapter>(); }

} // namespace

MenuStateMember& MenuStateMember::Instance() {
    static MenuStateMember sinstance;
    return sinstance;
}

std::optional<std::string> MenuStateMember::GetGuideText() {
    return TextManager::Get(KEY::LABEL_MENU_MEMBER);
}

// Five entries, in handler order. Growth starts at the third button here but at the first in the
// equipment panel, so handlers cannot be copied across by number.
std::vector<MainMenuButtonManager::Info> MenuStateMember::GetButtonInfoList() {
    return {{TextManager::Get(KEY::LABEL_MENU_MEMBER_EMPLOYMENT), true},
            {TextManager::Get(KEY::LABEL_MENU_MEMBER_CHANGE), true},
            {TextManager::Get(KEY::LABEL_MENU_RANKUP), true},
            {TextManager::Get(KEY::LABEL_MENU_LEVELUP), true},
            {TextManager::Get(KEY::LABEL_MENU_GRADEUP), true}};
}

// Hiring gets the controller besides the view parent; the formation dialog below needs only the
// view parent.
void MenuStateMember::OnClickMainMenuButton1(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    MemberEmploymentDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_MENU_MEMBER_EMPLOYMENT));
    builder.SetMenuController(&parent);
    builder.Show(parent.GetViewParent());
}

void MenuStateMember::OnClickMainMenuButton2(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    MemberFormationDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_MENU_MEMBER_CHANGE));
    builder.Show(parent.GetViewParent());
}

// The kind, the title's suffix and the adapter must all speak of members; they are passed
// separately, and nothing here checks that they agree.
void MenuStateMember::OnClickMainMenuButton3(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowRankUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_RANKUP, KEY::LABEL_ADD_MEMBER),
               MenuDialogKind::MEMBER, WithRule(Adapter(), sRankUpRule));
}

void MenuStateMember::OnClickMainMenuButton4(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowLevelUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_LEVELUP, KEY::LABEL_ADD_MEMBER),
                MenuDialogKind::MEMBER, WithRule(Adapter(), sLevelUpRule));
}

// Grade-up takes the adapter without a rule, as in the equipment panel.
void MenuStateMember::OnClickMainMenuButton5(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowGradeUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_GRADEUP, KEY::LABEL_ADD_MEMBER), Adapter());
}

// The panel hides a sixth button.
void MenuStateMember::OnClickMainMenuButton6(MainMenuCtr&) {}
