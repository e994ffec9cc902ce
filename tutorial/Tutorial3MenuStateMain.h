#pragma once

#include "tutorial/TutorialMenuState.h"

// Step 3 on the top panel: after its talk it points at the footer's talent button, which opens the
// talent dialog of the step; once the step is done the menu returns to the hub.
class Tutorial3MenuStateMain : public TutorialMenuState {
public:
    static Tutorial3MenuStateMain& Instance();

    void Enter(MainMenuCtr& parent) override;
    void OnClickTalnetButtonInTutorial(MainMenuCtr& parent) override;
    // What the talent dialog runs when it closes after the last talent was raised.
    void OnFinishStep(MainMenuCtr& parent);

private:
    Tutorial3MenuStateMain() = default;

    bool mIsFinish = false;
};
