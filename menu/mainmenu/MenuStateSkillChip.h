#pragma once

#include "menu/mainmenu/AbstractMenuState.h"

// The skill-chip sub panel: creation, rank-up, level-up, grade-up and customize.
class MenuStateSkillChip : public AbstractMenuState {
public:
    static MenuStateSkillChip& Instance();

    std::optional<std::string> GetGuideText() override;
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    int GetIndex() override { return 1; }
    void OnClickMainMenuButton1(MainMenuCtr& parent) override;
    void OnClickMainMenuButton2(MainMenuCtr& parent) override;
    void OnClickMainMenuButton3(MainMenuCtr& parent) override;
    void OnClickMainMenuButton4(MainMenuCtr& parent) override;
    void OnClickMainMenuButton5(MainMenuCtr& parent) override;
    void OnClickMainMenuButton6(MainMenuCtr& parent) override;
    void OnClickMainMenuButtonBack(MainMenuCtr& parent) override;
    void OnClickStaminaButton(MainMenuCtr&) override {}
    void OnClickBonusButton(MainMenuCtr&) override {}
    void OnClickDoubleGetButton(MainMenuCtr&) override {}

private:
    MenuStateSkillChip() = default;
};
