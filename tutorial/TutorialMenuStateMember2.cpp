/*
 * Runs the formation half of step 4, entered from TutorialMenuStateMember1 after the recruitment
 * dialog closes. The formation button opens the guided dialog until its callback reaches
 * OnFinishStep; from then on mIsBackable locks that button and opens the way back to the hub.
 */
#include "tutorial/TutorialMenuStateMember2.h"

#include "engine/core/Ref.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/TutorialAllMenuStateMain.h"
#include "tutorial/TutorialGuidedDialogs.h"
#include "tutorial/TutorialMenuStateMember1.h"

namespace {
using KEY = TextManager::KEY;
}

TutorialMenuStateMember2& TutorialMenuStateMember2::Instance() {
    static TutorialMenuStateMember2 sinstance;
    return sinstance;
}

void TutorialMenuStateMember2::Enter(MainMenuCtr& parent) {
    // The static instance keeps the flag from an earlier visit; left true, it would lock the
    // formation button from the start.
    mIsBackable = false;
    // The hint stands on the formation button.
    TalkThenPoint(parent, "4-4", 1.0f, 240.0f, 792.0f);
}

std::optional<std::string> TutorialMenuStateMember2::GetGuideText() {
    return TextManager::Get(KEY::LABEL_MENU_MEMBER);
}

std::vector<MainMenuButtonManager::Info> TutorialMenuStateMember2::GetButtonInfoList() {
    // Borrowed from the first half, so the captions stay the same across the change of state.
    return TutorialMenuStateMember1::Instance().GetButtonInfoList();
}

void TutorialMenuStateMember2::OnClickMainMenuButton2(MainMenuCtr& parent) {
    // With the step done, another run of the dialog could reach OnFinishStep again and book step 4
    // twice.
    if (mIsBackable) {
        Locked(parent);
        return;
    }
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    engine::Ref<MainMenuCtr> menu(parent);
    TutorialGuidedDialogs::Get().ShowMemberFormation(parent, TextManager::Get(KEY::LABEL_MENU_MEMBER_CHANGE),
                                                     [this, menu] {
                                                         if (MainMenuCtr* alive = menu.Get())
                                                             OnFinishStep(*alive);
                                                     });
}

void TutorialMenuStateMember2::OnClickMainMenuButtonBack(MainMenuCtr& parent) {
    // Until the step is done, back does nothing and makes no sound.
    if (!mIsBackable) return;
    AudioManager::PlaySound(Define::SOUND_CANCEL);
    mOnePointController.Dismiss();
    parent.NextState(TutorialAllMenuStateMain::Instance());
}

void TutorialMenuStateMember2::OnFinishStep(MainMenuCtr& parent) {
    mIsBackable = true;
    CompleteThenPointBack(parent, 4, "4-6");
}
