#pragma once

#include "tutorial/TutorialMenuState.h"

// Step 2 in the equipment sub panel: the level-up button opens the level-up dialog of the step;
// once the step is done, the back button leads to the hub and the level-up button is locked.
class TutorialMenuStateEquip : public TutorialMenuState {
public:
    static TutorialMenuStateEquip& Instance();

    void Enter(MainMenuCtr& parent) override;
    std::optional<std::string> GetGuideText() override;
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    int GetIndex() override { return 1; }
    void OnClickMainMenuButton2(MainMenuCtr& parent) override;
    void OnClickMainMenuButtonBack(MainMenuCtr& parent) override;
    // What the level-up dialog runs when it closes after the level-up.
    void OnFinishStep(MainMenuCtr& parent);

    bool IsBackable() const { return mIsBackable; }

private:
    TutorialMenuStateEquip() = default;

    bool mIsBackable = false;
};
