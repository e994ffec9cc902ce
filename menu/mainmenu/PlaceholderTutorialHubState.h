#pragma once

#include "menu/mainmenu/AbstractMenuState.h"

// The menu's first state during the tutorial while the game has no tutorial hub: it says so when
// entered, shows the top panel's captions and answers every panel button with the locked notice.
class PlaceholderTutorialHubState : public AbstractMenuState {
public:
    static constexpr const char* TITLE = "チュートリアル";
    static constexpr const char* MESSAGE =
        "チュートリアルはまだ準備中です。\nこのバージョンでは、チュートリアルを始めることができません。";

    static PlaceholderTutorialHubState& Instance();

    void Enter(MainMenuCtr& parent) override;
    std::optional<std::string> GetGuideText() override { return std::nullopt; }
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    int GetIndex() override { return 0; }
    void OnClickMainMenuButton1(MainMenuCtr& parent) override { ShowLocked(parent); }
    void OnClickMainMenuButton2(MainMenuCtr& parent) override { ShowLocked(parent); }
    void OnClickMainMenuButton3(MainMenuCtr& parent) override { ShowLocked(parent); }
    void OnClickMainMenuButton4(MainMenuCtr& parent) override { ShowLocked(parent); }
    void OnClickMainMenuButton5(MainMenuCtr& parent) override { ShowLocked(parent); }
    void OnClickMainMenuButton6(MainMenuCtr& parent) override { ShowLocked(parent); }
    void OnClickMainMenuButtonBack(MainMenuCtr&) override {}
    void OnClickStaminaButton(MainMenuCtr&) override {}
    void OnClickBonusButton(MainMenuCtr&) override {}
    void OnClickDoubleGetButton(MainMenuCtr&) override {}

private:
    PlaceholderTutorialHubState() = default;
    static void ShowLocked(MainMenuCtr& parent);
};
