/*
 * Decides on each entry to the tutorial's home screen what comes next, from the saved step flags
 * and the pending-reward flag. A pending reward is booked first, and the state then enters itself
 * again so that the flags are read afresh. Otherwise the first pending step gets its talk and
 * hint, or the tutorial is finished. Delayed callbacks hold the menu through a Ref and do nothing
 * once it is gone.
 */
#include "tutorial/TutorialAllMenuStateMain.h"

#include "data/save/UserData.h"
#include "engine/core/GameError.h"
#include "engine/core/Ref.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/Tutorial2MenuStateMain.h"
#include "tutorial/Tutorial3MenuStateMain.h"
#include "tutorial/Tutorial4MenuStateMain.h"
#include "tutorial/Tutorial5MenuStateMain.h"
#include "tutorial/TutorialFinish.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialQuestSelectDialogBuilder.h"
#include "tutorial/TutorialReward.h"

TutorialAllMenuStateMain& TutorialAllMenuStateMain::Instance() {
    static TutorialAllMenuStateMain sinstance;
    return sinstance;
}

// Step 3 gives "3-1"; a number outside the tutorial's steps throws instead of naming a talk that
// does not exist.
std::string TutorialAllMenuStateMain::IntroTalk(int step) {
    if (step < TutorialFlags::FIRST_STEP || step > TutorialFlags::LAST_STEP)
        throw engine::ArgumentError("TutorialAllMenuStateMain: no tutorial step " + std::to_string(step));
    return std::to_string(step) + "-1";
}

AbstractMenuState& TutorialAllMenuStateMain::StepState(int step) {
    switch (step) {
    case 2:
        return Tutorial2MenuStateMain::Instance();
    case 3:
        return Tutorial3MenuStateMain::Instance();
    case 4:
        return Tutorial4MenuStateMain::Instance();
    case 5:
        return Tutorial5MenuStateMain::Instance();
    // Step 1 ends here too: it is played as a battle, so the quest button's action returns before
    // asking for its state.
    default:
        throw engine::ArgumentError("TutorialAllMenuStateMain: step " + std::to_string(step) +
                                    " has no menu state");
    }
}

void TutorialAllMenuStateMain::Enter(MainMenuCtr& parent) {
    // Checked before the normal entry, so an owed reward is settled before the next step's talk
    // can start.
    if (UserData::TutorialNeedReward()) {
        // Only steps 2 to 5 leave a reward pending, and only while their own flag is still set; a
        // flag without such a step would otherwise promise a reward on every entry and book none.
        const int step = TutorialFlags::FirstPendingStep();
        if (step == TutorialFlags::NO_STEP || step == 1) {
            UserData::SetTutorialNeedReward(false);
            UserData::Save();
            Log::E(
                "TutorialAllMenuStateMain: a pending reward without a step to book it for (first pending "
                "step " +
                std::to_string(step) + "); cleared");
        } else {
            BookPendingReward(parent);
            return;
        }
    }
    NormalEntry(parent);
}

void TutorialAllMenuStateMain::BookPendingReward(MainMenuCtr& parent) {
    engine::Ref<MainMenuCtr> menu(parent);
    TutorialGuide::Talk(parent.GetViewParent(), REWARD_TALK, REWARD_TALK_DELAY, [menu] {
        MainMenuCtr* alive = menu.Get();
        // With the menu gone nothing is booked and the pending flag is not touched here, so a
        // later entry can try again.
        if (alive == nullptr) return;
        const int step = TutorialFlags::FirstPendingStep(2);
        CompleteStep(*alive, step);
        ShowRewardToast(*alive);
        // Entering this same state again runs Enter with the updated flags, which leads to the
        // next step's talk or to the finish.
        alive->PostDeley(
            [menu] {
                if (MainMenuCtr* again = menu.Get()) again->NextState(Instance());
            },
            REENTER_DELAY);
    });
}

void TutorialAllMenuStateMain::NormalEntry(MainMenuCtr& parent) {
    const int step = TutorialFlags::FirstPendingStep();
    if (step == TutorialFlags::NO_STEP) {
        TutorialFinish::Start(parent);
        return;
    }
    TalkThenPoint(parent, IntroTalk(step), INTRO_TALK_DELAY, POINT_X, POINT_Y);
}

void TutorialAllMenuStateMain::OnClickMainMenuButton5(MainMenuCtr& parent) {
    const int step = TutorialFlags::FirstPendingStep();
    if (step == TutorialFlags::NO_STEP) return;
    engine::Ref<MainMenuCtr> menu(parent);
    // The step is fixed at the click, so the quest chosen in the list leads to the state that was
    // pending when the list opened.
    TutorialQuestSelectDialogBuilder::Action action = [this, menu, step] {
        mOnePointController.Dismiss();
        if (step == 1) return; // the quest list loads the tutorial battle
        if (MainMenuCtr* alive = menu.Get()) alive->NextState(StepState(step));
    };
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    TutorialQuestSelectDialogBuilder::Show(parent.GetViewParent(), std::move(action));
}
