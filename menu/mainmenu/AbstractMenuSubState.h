#pragma once

#include "menu/mainmenu/AbstractMenuState.h"

// A sub panel's state: back returns to the top state; the stamina, bonus and double-get buttons
// (hidden behind the sub panel) do nothing.
class AbstractMenuSubState : public AbstractMenuState {
public:
    int GetIndex() override { return 1; }
    void OnClickMainMenuButtonBack(MainMenuCtr& parent) override;
    void OnClickStaminaButton(MainMenuCtr&) override {}
    void OnClickBonusButton(MainMenuCtr&) override {}
    void OnClickDoubleGetButton(MainMenuCtr&) override {}
};
