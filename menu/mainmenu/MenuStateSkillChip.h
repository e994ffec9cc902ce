/*
 * Declares one shared state object that gives the skill-chip panel its guide text and button list
 * and receives its six button presses. The constructor is private, so callers go through
 * Instance(), and no fields are declared, so nothing is remembered between presses.
 */
#pragma once

#include "menu/mainmenu/AbstractMenuSubState.h"

// The skill-chip sub panel: creation, rank-up, level-up, grade-up and customize.
class MenuStateSkillChip : public AbstractMenuSubState {
public:
    static MenuStateSkillChip& Instance();

    std::optional<std::string> GetGuideText() override;
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    void OnClickMainMenuButton1(MainMenuCtr& parent) override;
    void OnClickMainMenuButton2(MainMenuCtr& parent) override;
    void OnClickMainMenuButton3(MainMenuCtr& parent) override;
    void OnClickMainMenuButton4(MainMenuCtr& parent) override;
    void OnClickMainMenuButton5(MainMenuCtr& parent) override;
    void OnClickMainMenuButton6(MainMenuCtr& parent) override;

private:
    MenuStateSkillChip() = default;
};
