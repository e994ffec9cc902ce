/*
 * Opens the menu, walks it through several states and saves a picture of each for viewing by eye;
 * it makes no assertions of its own.
 */
#include <gtest/gtest.h>

#include "data/save/UserData.h"
#include "menu/mainmenu/MenuStateEquip.h"
#include "menu/mainmenu/MenuStateMain.h"
#include "menu/mainmenu/MenuStateMember.h"
#include "menu/mainmenu/MenuStateSkillChip.h"
#include "tests/menu/mainmenu/MainMenuFixture.h"

namespace mainmenutest {
namespace {

class MainMenuLook : public MainMenuTest {};

TEST_F(MainMenuLook, EveryPanelOfTheMenu) {
    SetGame([](GameTransactionData& game) { game.stamina = 640; });
    UserData::SetExistNewQuestFlg(true);
    // Draw 2 fixes the character picture, so the images do not vary between runs.
    MainMenuCtr& menu = OpenMenu(2);
    StepFrames(30);
    Screenshot("top");
    for (auto [state, name] :
         {std::pair<AbstractMenuState*, const char*>{&MenuStateEquip::Instance(), "equip"},
          {&MenuStateSkillChip::Instance(), "skillchip"},
          {&MenuStateMember::Instance(), "member"}}) {
        menu.NextState(state);
        StepFrames(30);
        Screenshot(name);
    }
    menu.NextState(MenuStateMain::Instance());
    // Four frames instead of thirty, to picture the panels on their way back.
    StepFrames(4);
    Screenshot("sliding");
}

} // namespace
} // namespace mainmenutest
