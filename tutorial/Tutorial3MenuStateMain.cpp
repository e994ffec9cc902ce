#include "tutorial/Tutorial3MenuStateMain.h"

#include "engine/core/Ref.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tutorial/TutorialGuidedDialogs.h"

Tutorial3MenuStateMain& Tutorial3MenuStateMain::Instance() {
    static Tutorial3MenuStateMain sinstance;
    return sinstance;
}

void Tutorial3MenuStateMain::Enter(MainMenuCtr& parent) {
    // Entered only while step 3 is pending, so a finish of an earlier run of the tutorial (a restored
    // save) never locks the talent button.
    mIsFinish = false;
    // The hint stands on the footer's talent button.
    TalkThenPoint(parent, "3-2", 2.0f, 298.0f, 84.0f);
}

// The footer has played its click sound already.
void Tutorial3MenuStateMain::OnClickTalnetButtonInTutorial(MainMenuCtr& parent) {
    if (mIsFinish) return;
    engine::Ref<MainMenuCtr> menu(parent);
    TutorialGuidedDialogs::Get().ShowLevelUpTalent(parent, [this, menu] {
        if (MainMenuCtr* alive = menu.Get()) OnFinishStep(*alive);
    });
}

void Tutorial3MenuStateMain::OnFinishStep(MainMenuCtr& parent) {
    mIsFinish = true;
    CompleteThenReturn(parent, 3);
}
