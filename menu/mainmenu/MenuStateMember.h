/*
 * Declares one shared state object that supplies the member panel's guide text and button list and
 * receives its six button presses. It declares no fields, so the context of a press comes from the
 * MainMenuCtr passed to the handler.
 */
#pragma once

#include "menu/mainmenu/AbstractMenuSubState.h"

// The member sub panel: recruitment, party formation, rank-up, level-up and grade-up.
class MenuStateMember : public AbstractMenuSubState {
public:
    static MenuStateMember& Instance();

    std::optional<std::string> GetGuideText() override;
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    void OnClickMainMenuButton1(MainMenuCtr& parent) override;
    void OnClickMainMenuButton2(MainMenuCtr& parent) override;
    void OnClickMainMenuButton3(MainMenuCtr& parent) override;
    void OnClickMainMenuButton4(MainMenuCtr& parent) override;
    void OnClickMainMenuButton5(MainMenuCtr& parent) override;
    void OnClickMainMenuButton6(MainMenuCtr& parent) override;

private:
    MenuStateMember() = default;
};
