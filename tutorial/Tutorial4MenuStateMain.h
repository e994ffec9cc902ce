#pragma once

#include "tutorial/TutorialMenuState.h"

// Step 4 on the top panel: after its talk it points at the member button, which leads into the
// member sub panel of the step.
class Tutorial4MenuStateMain : public TutorialMenuState {
public:
    static Tutorial4MenuStateMain& Instance();

    void Enter(MainMenuCtr& parent) override;
    void OnClickMainMenuButton4(MainMenuCtr& parent) override;

private:
    Tutorial4MenuStateMain() = default;
};
