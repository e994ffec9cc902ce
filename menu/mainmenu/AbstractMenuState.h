#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menu/mainmenu/MainMenuButtonManager.h"

class MainMenuCtr;

// One state of the main menu: what the six panel buttons say and do, whether the top panel
// (index 0) or the sub panel shows, and what back and the stamina, bonus, double-get and (during
// the tutorial) talent buttons do. States are process-wide single objects; `parent` is the menu
// that owns the state at the call. The panel buttons and back are never called while the menu
// slides; the other buttons may be.
class AbstractMenuState {
public:
    virtual ~AbstractMenuState() = default;

    // Right after the state became current.
    virtual void Enter(MainMenuCtr& parent);
    // On the state being left, before the next one becomes current.
    virtual void Exit(MainMenuCtr& parent);
    // The sub panel's guide line; none for top-panel states.
    virtual std::optional<std::string> GetGuideText() = 0;
    // Asked at every panel change; fewer than six entries hide the remaining buttons.
    virtual std::vector<MainMenuButtonManager::Info> GetButtonInfoList() = 0;
    // 0 shows the top panel, anything else the sub panel.
    virtual int GetIndex() = 0;
    virtual void OnClickMainMenuButton1(MainMenuCtr& parent) = 0;
    virtual void OnClickMainMenuButton2(MainMenuCtr& parent) = 0;
    virtual void OnClickMainMenuButton3(MainMenuCtr& parent) = 0;
    virtual void OnClickMainMenuButton4(MainMenuCtr& parent) = 0;
    virtual void OnClickMainMenuButton5(MainMenuCtr& parent) = 0;
    virtual void OnClickMainMenuButton6(MainMenuCtr& parent) = 0;
    virtual void OnClickMainMenuButtonBack(MainMenuCtr& parent) = 0;
    virtual void OnClickStaminaButton(MainMenuCtr& parent) = 0;
    virtual void OnClickBonusButton(MainMenuCtr& parent) = 0;
    virtual void OnClickDoubleGetButton(MainMenuCtr& parent) = 0;
    // The footer's talent button during the tutorial; the locked notice unless a state says otherwise.
    virtual void OnClickTalnetButtonInTutorial(MainMenuCtr& parent);
};
