#pragma once

#include "tutorial/TutorialMenuState.h"

// Step 2 on the top panel: after its talk it points at the equipment button, which leads into the
// equipment sub panel of the step.
class Tutorial2MenuStateMain : public TutorialMenuState {
public:
    static Tutorial2MenuStateMain& Instance();

    void Enter(MainMenuCtr& parent) override;
    void OnClickMainMenuButton1(MainMenuCtr& parent) override;

private:
    Tutorial2MenuStateMain() = default;
};
