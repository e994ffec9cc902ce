/*
 * Gives states that override nothing here empty enter and exit steps and the locked notice.
 */
#include "menu/mainmenu/AbstractMenuState.h"

#include "menu/mainmenu/MainMenuCtr.h"
#include "ui/TutorialBlockDialogBuilder.h"

void AbstractMenuState::Enter(MainMenuCtr&) {}

void AbstractMenuState::Exit(MainMenuCtr&) {}

void AbstractMenuState::OnClickTalnetButtonInTutorial(MainMenuCtr& parent) {
    TutorialBlockDialogBuilder::Show(parent.GetViewParent());
}
