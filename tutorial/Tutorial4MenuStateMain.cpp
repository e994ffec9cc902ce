/*
 * Runs the top panel of step 4: entry starts the talk and the hint, and the fourth main button
 * leads on to the member state.
 */
#include "tutorial/Tutorial4MenuStateMain.h"

#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/TutorialMenuStateMember1.h"

Tutorial4MenuStateMain& Tutorial4MenuStateMain::Instance() {
    static Tutorial4MenuStateMain sinstance;
    return sinstance;
}

// The hint stands on the member button.
void Tutorial4MenuStateMain::Enter(MainMenuCtr& parent) {
    TalkThenPoint(parent, "4-2", 2.0f, 240.0f, 524.0f);
}

void Tutorial4MenuStateMain::OnClickMainMenuButton4(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The hint belongs to this state, so it goes before the next one takes over.
    mOnePointController.Dismiss();
    parent.NextState(TutorialMenuStateMember1::Instance());
}
