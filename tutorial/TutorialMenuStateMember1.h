#pragma once

#include "tutorial/TutorialMenuState.h"

// Step 4's first part in the member sub panel: the recruitment button opens the recruitment
// dialog of the step; closing it after the recruitment leads to the formation part.
class TutorialMenuStateMember1 : public TutorialMenuState {
public:
    static TutorialMenuStateMember1& Instance();

    void Enter(MainMenuCtr& parent) override;
    std::optional<std::string> GetGuideText() override;
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    int GetIndex() override { return 1; }
    void OnClickMainMenuButton1(MainMenuCtr& parent) override;
    // The hidden sixth button does nothing.
    void OnClickMainMenuButton6(MainMenuCtr&) override {}
    // What the recruitment dialog runs when it closes after the recruitment.
    void OnFinishRecruitment(MainMenuCtr& parent);

private:
    TutorialMenuStateMember1() = default;
};
