#pragma once

#include "tutorial/TutorialMenuState.h"

// Step 4 in the member sub panel after the recruitment: the formation button opens the formation
// dialog of the step; once the step is done, the back button leads to the hub and the formation
// button is locked.
class TutorialMenuStateMember2 : public TutorialMenuState {
public:
    static TutorialMenuStateMember2& Instance();

    void Enter(MainMenuCtr& parent) override;
    std::optional<std::string> GetGuideText() override;
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    int GetIndex() override { return 1; }
    void OnClickMainMenuButton2(MainMenuCtr& parent) override;
    void OnClickMainMenuButton6(MainMenuCtr&) override {}
    void OnClickMainMenuButtonBack(MainMenuCtr& parent) override;
    // What the formation dialog runs when it closes with the member in a slot.
    void OnFinishStep(MainMenuCtr& parent);

    bool IsBackable() const { return mIsBackable; }

private:
    TutorialMenuStateMember2() = default;

    bool mIsBackable = false;
};
