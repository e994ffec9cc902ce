#pragma once

#include "tutorial/TutorialMenuState.h"

// Step 5 on the top panel: its talk points at the coin count for a while, then it points at the
// shop button, which opens the shop of the step; once the step is done the menu returns to the hub.
class Tutorial5MenuStateMain : public TutorialMenuState {
public:
    static Tutorial5MenuStateMain& Instance();

    void Enter(MainMenuCtr& parent) override;
    void OnClickMainMenuButton6(MainMenuCtr& parent) override;
    // What the shop runs when it closes after the purchase.
    void OnFinishStep(MainMenuCtr& parent);

private:
    Tutorial5MenuStateMain() = default;

    bool mIsFinish = false;
};
