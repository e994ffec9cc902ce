/*
 * Runs the top panel of step 2: entry starts the talk and the hint, and the first main button
 * leads on to the equipment state.
 */
#include "tutorial/Tutorial2MenuStateMain.h"

#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/TutorialMenuStateEquip.h"

Tutorial2MenuStateMain& Tutorial2MenuStateMain::Instance() {
    static Tutorial2MenuStateMain sinstance;
    return sinstance;
}

// The hint stands on the equipment button.
void Tutorial2MenuStateMain::Enter(MainMenuCtr& parent) {
    TalkThenPoint(parent, "2-2", 2.0f, 240.0f, 926.0f);
}

void Tutorial2MenuStateMain::OnClickMainMenuButton1(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The hint belongs to this state, so it goes before the next one takes over.
    mOnePointController.Dismiss();
    parent.NextState(TutorialMenuStateEquip::Instance());
}
