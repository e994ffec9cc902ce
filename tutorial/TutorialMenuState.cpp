/*
 * Holds what the tutorial's menu states share: the answer of a locked button, the talk that ends
 * in a hint, and the two ways a step ends. Both endings book the step at once through CompleteStep
 * and leave the toast, and in one case the change of state, to a delayed call. mOnePointController
 * is the one hint they show, move or dismiss.
 */
#include "tutorial/TutorialMenuState.h"

#include "data/save/UserData.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MenuStateMain.h"
#include "tutorial/TutorialAllMenuStateMain.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialReward.h"
#include "ui/ToastManager.h"
#include "ui/TutorialBlockDialogBuilder.h"

std::vector<MainMenuButtonManager::Info> TutorialMenuState::GetButtonInfoList() {
    return MenuStateMain::GetMenuStateMainButtonInfoList();
}

void TutorialMenuState::Locked(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    TutorialBlockDialogBuilder::Show(parent.GetViewParent());
}

void TutorialMenuState::TalkThenPoint(MainMenuCtr& parent, std::string_view talk, float delay, float x,
                                      float y, std::vector<Action> interrupts) {
    TutorialGuide::Talk(
        parent.GetViewParent(), talk, delay,
        [this, &parent, x, y] {
            mOnePointController.ShowBesideCaptionAtCanvas(parent.GetViewParent(), x, y);
        },
        std::move(interrupts));
}

void TutorialMenuState::ShowRewardToast(MainMenuCtr& parent) {
    ToastManager::ShowGetReward(parent, parent.GetViewParent());
}

void TutorialMenuState::CompleteStep(MainMenuCtr& parent, int step) {
    TutorialFlags::SetDone(step);
    UserData::SetTutorialNeedReward(false);
    UserData::Save();
    TutorialReward::GetTutorial(step, parent);
}

void TutorialMenuState::CompleteThenPointBack(MainMenuCtr& parent, int step, std::string_view talk) {
    CompleteStep(parent, step);
    // Timed from the same moment as the toast below, 1.3 s against 0.3 s, so the talk comes about
    // one second after it.
    TutorialGuide::Talk(parent.GetViewParent(), talk, DONE_TALK_DELAY, [this, &parent] {
        mOnePointController.ShowAtCanvas(parent.GetViewParent(), BACK_X, BACK_Y);
    });
    // The menu may be gone when the delay ends; the Ref then gives null and just the toast is
    // lost, as the step is already booked.
    engine::Ref<MainMenuCtr> menu(parent);
    parent.PostDeley(
        [menu] {
            if (MainMenuCtr* alive = menu.Get()) ShowRewardToast(*alive);
        },
        DONE_DELAY);
}

void TutorialMenuState::CompleteThenReturn(MainMenuCtr& parent, int step) {
    // Dismissed at once, so the hint does not linger during the 0.3 s before the hub.
    mOnePointController.Dismiss();
    CompleteStep(parent, step);
    engine::Ref<MainMenuCtr> menu(parent);
    parent.PostDeley(
        [menu] {
            if (MainMenuCtr* alive = menu.Get()) {
                ShowRewardToast(*alive);
                alive->NextState(TutorialAllMenuStateMain::Instance());
            }
        },
        DONE_DELAY);
}

std::vector<MainMenuButtonManager::Info> TutorialMenuState::Captions(
    std::initializer_list<TextManager::KEY> keys) {
    std::vector<MainMenuButtonManager::Info> list;
    // The order of the keys is the order of the buttons: in the equipment state LABEL_MENU_LEVELUP
    // comes second and OnClickMainMenuButton2 opens it.
    for (TextManager::KEY key : keys)
        list.push_back({TextManager::Get(key), true});
    return list;
}
