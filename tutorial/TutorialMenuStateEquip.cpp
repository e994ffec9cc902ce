/*
 * Runs step 2 as a state with one flag, mIsBackable. While it is false, the level-up button opens
 * the guided dialog and back does nothing. The dialog's callback reaches OnFinishStep, which turns
 * the flag, swapping the roles of the two buttons, and completes the step.
 */
#include "tutorial/TutorialMenuStateEquip.h"

#include "engine/core/Ref.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/TutorialAllMenuStateMain.h"
#include "tutorial/TutorialGuidedDialogs.h"

namespace {
using KEY = TextManager::KEY;
}

TutorialMenuStateEquip& TutorialMenuStateEquip::Instance() {
    // One instance serves the whole run, so mIsBackable outlives a visit and Enter has to reset
    // it.
    static TutorialMenuStateEquip sinstance;
    return sinstance;
}

void TutorialMenuStateEquip::Enter(MainMenuCtr& parent) {
    // Entered only while step 2 is pending.
    mIsBackable = false;
    // The hint stands on the level-up button.
    TalkThenPoint(parent, "2-3", 1.0f, 240.0f, 792.0f);
}

std::optional<std::string> TutorialMenuStateEquip::GetGuideText() {
    return TextManager::Get(KEY::LABEL_MENU_EQUIP);
}

std::vector<MainMenuButtonManager::Info> TutorialMenuStateEquip::GetButtonInfoList() {
    return Captions({KEY::LABEL_MENU_RANKUP, KEY::LABEL_MENU_LEVELUP, KEY::LABEL_MENU_GRADEUP,
                     KEY::LABEL_MENU_OPTION, KEY::LABEL_MENU_EQUIP_CUSTOMIZE});
}

void TutorialMenuStateEquip::OnClickMainMenuButton2(MainMenuCtr& parent) {
    if (mIsBackable) {
        Locked(parent);
        return;
    }
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    engine::Ref<MainMenuCtr> menu(parent);
    TutorialGuidedDialogs::Get().ShowLevelUp(
        parent, TextManager::Get(KEY::LABEL_MENU_LEVELUP) + TextManager::Get(KEY::LABEL_ADD_EQUIP),
        [this, menu] {
            // Runs later, when the dialog closes: the menu is looked up again through the Ref,
            // while `this` is the static instance and needs no such check.
            if (MainMenuCtr* alive = menu.Get()) OnFinishStep(*alive);
        });
}

void TutorialMenuStateEquip::OnClickMainMenuButtonBack(MainMenuCtr& parent) {
    if (!mIsBackable) return;
    AudioManager::PlaySound(Define::SOUND_CANCEL);
    mOnePointController.Dismiss();
    parent.NextState(TutorialAllMenuStateMain::Instance());
}

void TutorialMenuStateEquip::OnFinishStep(MainMenuCtr& parent) {
    // Set ahead of the talk, so OnClickMainMenuButtonBack already accepts a press before the hint
    // gets there.
    mIsBackable = true;
    CompleteThenPointBack(parent, 2, "2-5");
}
