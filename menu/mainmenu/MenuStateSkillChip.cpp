/*
 * Answers the skill-chip panel's buttons by opening one dialog per press. Each active handler
 * plays the button sound, builds a fresh adapter or customize builder, and shows the dialog under
 * the view parent of the MainMenuCtr it receives. Rank-up, level-up and grade-up go through the
 * shared MenuStatePowerUp helpers, while creation and customize use their own builders. The state
 * object holds no data of its own; what the presses share are the three constant rules below.
 */
#include "menu/mainmenu/MenuStateSkillChip.h"

#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MenuStatePowerUp.h"
#include "menu/ownership/CustomizeDialogBuilder.h"
#include "menu/powerup/CreateSkillChipDialogBuilder.h"
#include "model/growth/GetInfoAboutCreateSkillChip.h"
#include "model/growth/GetInfoAboutLevelUpSkillChip.h"
#include "model/growth/GetInfoAboutRankUpSkillChip.h"
#include "model/items/SkillChipDataAdapter.h"
#include "model/items/SkillChipMasterDataAdapter.h"

namespace {

using KEY = TextManager::KEY;
using namespace MenuStatePowerUp;

// The rules live at namespace scope because WithRule() passes their addresses to adapters that are
// still in use after the click handler has returned. A rule local to a handler would be gone by
// then.
const GetInfoAboutCreateSkillChip sCreateRule;
const GetInfoAboutRankUpSkillChip sRankUpRule;
const GetInfoAboutLevelUpSkillChip sLevelUpRule;

// Makes a new adapter for each call, so a rule attached for one dialog does not carry over to the
// next.
std::shared_ptr<BaseDataAdapter> Adapter() { return std::make_shared<SkillChipDataAdapter>(); }

} // namespace

// The function-local static is constructed on the first call, and later calls return the same
// object.
MenuStateSkillChip& MenuStateSkillChip::Instance() {
    static MenuStateSkillChip sinstance;
    return sinstance;
}

std::optional<std::string> MenuStateSkillChip::GetGuideText() {
    return TextManager::Get(KEY::LABEL_MENU_SKILL_CHIP);
}

// The order is a contract with the click handlers: the first entry belongs to
// OnClickMainMenuButton1 and the fifth to OnClickMainMenuButton5. Moving an entry means moving its
// handler too.
std::vector<MainMenuButtonManager::Info> MenuStateSkillChip::GetButtonInfoList() {
    return {{TextManager::Get(KEY::LABEL_MENU_SKILL_CHIP_CREATE), true},
            {TextManager::Get(KEY::LABEL_MENU_RANKUP), true},
            {TextManager::Get(KEY::LABEL_MENU_LEVELUP), true},
            {TextManager::Get(KEY::LABEL_MENU_GRADEUP), true},
            {TextManager::Get(KEY::LABEL_MENU_SKILL_CUSTOMIZE), true}};
}

void MenuStateSkillChip::OnClickMainMenuButton1(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    CreateSkillChipDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_MENU_SKILL_CHIP_CREATE));
    // Creation uses the master adapter instead of Adapter(), which the power-up dialogs share.
    builder.SetDataAdapter(WithRule(std::make_shared<SkillChipMasterDataAdapter>(), sCreateRule));
    builder.Show(parent.GetViewParent());
}

void MenuStateSkillChip::OnClickMainMenuButton2(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowRankUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_RANKUP, KEY::LABEL_ADD_SKILL),
               MenuDialogKind::SKILL_CHIP, WithRule(Adapter(), sRankUpRule));
}

void MenuStateSkillChip::OnClickMainMenuButton3(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    ShowLevelUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_LEVELUP, KEY::LABEL_ADD_SKILL),
                MenuDialogKind::SKILL_CHIP, WithRule(Adapter(), sLevelUpRule));
}

void MenuStateSkillChip::OnClickMainMenuButton4(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The adapter goes in without a rule here, unlike rank-up and level-up.
    ShowGradeUp(parent.GetViewParent(), Title(KEY::LABEL_MENU_GRADEUP, KEY::LABEL_ADD_SKILL), Adapter());
}

void MenuStateSkillChip::OnClickMainMenuButton5(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    CustomizeDialogBuilder::ForSkillChip().Show(parent.GetViewParent());
}

// The panel hides a sixth button.
void MenuStateSkillChip::OnClickMainMenuButton6(MainMenuCtr&) {}
