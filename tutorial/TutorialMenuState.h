#pragma once

#include <string_view>
#include <vector>

#include "foundation/TextManager.h"
#include "menu/mainmenu/AbstractMenuState.h"
#include "tutorial/TutorialGuide.h"

// Base of the tutorial's menu states: the top panel's six captions, every panel button locked,
// back and the stamina, bonus and double-get buttons doing nothing, the footer's talent button
// locked (the base's). A state overrides its one live control and its entry.
class TutorialMenuState : public AbstractMenuState {
public:
    using Action = TutorialGuide::Action;

    // A state that is left takes its hint with it, so no arrow outlives the panel it pointed into.
    void Exit(MainMenuCtr&) override { mOnePointController.Dismiss(); }
    std::optional<std::string> GetGuideText() override { return std::nullopt; }
    std::vector<MainMenuButtonManager::Info> GetButtonInfoList() override;
    int GetIndex() override { return 0; }
    void OnClickMainMenuButton1(MainMenuCtr& parent) override { Locked(parent); }
    void OnClickMainMenuButton2(MainMenuCtr& parent) override { Locked(parent); }
    void OnClickMainMenuButton3(MainMenuCtr& parent) override { Locked(parent); }
    void OnClickMainMenuButton4(MainMenuCtr& parent) override { Locked(parent); }
    void OnClickMainMenuButton5(MainMenuCtr& parent) override { Locked(parent); }
    void OnClickMainMenuButton6(MainMenuCtr& parent) override { Locked(parent); }
    void OnClickMainMenuButtonBack(MainMenuCtr&) override {}
    void OnClickStaminaButton(MainMenuCtr&) override {}
    void OnClickBonusButton(MainMenuCtr&) override {}
    void OnClickDoubleGetButton(MainMenuCtr&) override {}

    // The hint the state shows now, if any (for tests and the guided dialogs' checks).
    const TutorialHint& GetOnePoint() const { return mOnePointController; }

    // The click sound, then the locked-during-tutorial notice.
    static void Locked(MainMenuCtr& parent);

protected:
    // Plays `talk` under the view parent and, when it ends, points at (x, y) there.
    void TalkThenPoint(MainMenuCtr& parent, std::string_view talk, float delay, float x, float y,
                       std::vector<Action> interrupts = {});
    // The reward toast under the view parent.
    static void ShowRewardToast(MainMenuCtr& parent);
    // A step's done: its flag and the pending-reward flag cleared and saved, then its reward. An
    // app stop after the save loses the reward rather than booking it twice.
    static void CompleteStep(MainMenuCtr& parent, int step);

    // The end of a step whose sub panel is left with the back button: the step completed, the
    // toast 0.3 s later and, independently, `talk` after 1.3 s, at whose end the hint moves to back.
    void CompleteThenPointBack(MainMenuCtr& parent, int step, std::string_view talk);
    // The end of a step on the top panel: the hint gone, the step completed, and 0.3 s later the
    // toast and the hub.
    void CompleteThenReturn(MainMenuCtr& parent, int step);

    // The sub panels' five captions, built anew at each call.
    static std::vector<MainMenuButtonManager::Info> Captions(std::initializer_list<TextManager::KEY> keys);

    static constexpr float DONE_TALK_DELAY = 1.3f;
    static constexpr float DONE_DELAY = 0.3f;
    // On the sub panel's back button.
    static constexpr float BACK_X = 490.0f;
    static constexpr float BACK_Y = 300.0f;

    TutorialHint mOnePointController;
};
