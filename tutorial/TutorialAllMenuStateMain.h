#pragma once

#include "tutorial/TutorialMenuState.h"

// The tutorial's home screen, the menu's first state while the tutorial is unfinished. Its entry
// books a reward an app stop left pending, or plays the talk of the first pending step and points
// at the quest button, or, with no step left, ends the tutorial. The quest button opens the
// tutorial quest list; every other panel button shows the locked notice.
class TutorialAllMenuStateMain : public TutorialMenuState {
public:
    static constexpr const char* REWARD_TALK = "0-1";
    static constexpr float REWARD_TALK_DELAY = 1.0f;
    static constexpr float INTRO_TALK_DELAY = 1.3f;
    static constexpr float REENTER_DELAY = 0.5f;
    // On the quest button.
    static constexpr float POINT_X = 240.0f;
    static constexpr float POINT_Y = 420.0f;

    static TutorialAllMenuStateMain& Instance();

    void Enter(MainMenuCtr& parent) override;
    void OnClickMainMenuButton5(MainMenuCtr& parent) override;

    // The introduction talk of step 1 to 5 ("1-1" … "5-1").
    static std::string IntroTalk(int step);
    // The top state a started quest of step 2 to 5 leads to.
    static AbstractMenuState& StepState(int step);

private:
    TutorialAllMenuStateMain() = default;

    void BookPendingReward(MainMenuCtr& parent);
    void NormalEntry(MainMenuCtr& parent);
};
