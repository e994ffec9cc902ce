/*
 * Declares the equipment panel's state, a stateless singleton whose click handlers receive the
 * menu they act on.
 */
#pragma once

#include "menu/mainmenu/AbstractMenuSubState.h"

// The equipment sub panel: rank-up, level-up, grade-up, option change, customize and the
// announced composition.
class MenuStateEquip : public AbstractMenuSubState {
public:
    static MenuStateEquip& Instance();

    std::optional<std::string> GetGuideText() override;
    // Entries are in handler order, so entry n labels OnClickMainMenuButton n.
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    void OnClickMainMenuButton1(MainMenuCtr& parent) override;
    void OnClickMainMenuButton2(MainMenuCtr& parent) override;
    void OnClickMainMenuButton3(MainMenuCtr& parent) override;
    void OnClickMainMenuButton4(MainMenuCtr& parent) override;
    void OnClickMainMenuButton5(MainMenuCtr& parent) override;
    void OnClickMainMenuButton6(MainMenuCtr& parent) override;

private:
    // Private, so that Instance is the way to reach the state.
    MenuStateEquip() = default;
};
