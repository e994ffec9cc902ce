/*
 * Keeps the main menu usable as a display while blocking its panel buttons. Enter() opens a
 * one-button notice, and the six panel handlers in the header all lead to ShowLocked(), which
 * plays the button sound and shows the locked dialog.
 */
#include "menu/mainmenu/PlaceholderTutorialHubState.h"

#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MenuStateMain.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/TutorialBlockDialogBuilder.h"

PlaceholderTutorialHubState& PlaceholderTutorialHubState::Instance() {
    static PlaceholderTutorialHubState sinstance;
    return sinstance;
}

void PlaceholderTutorialHubState::Enter(MainMenuCtr& parent) {
    SimpleDialogBuilder builder;
    builder.SetTitle(TITLE);
    builder.SetMessage(MESSAGE);
    // The null callback means OK has no action of its own to run here.
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    builder.Show(parent.GetViewParent());
}

// Borrows the list from MenuStateMain, so the captions follow that panel when it changes.
std::vector<MainMenuButtonManager::Info> PlaceholderTutorialHubState::GetButtonInfoList() {
    return MenuStateMain::GetMenuStateMainButtonInfoList();
}

void PlaceholderTutorialHubState::ShowLocked(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    TutorialBlockDialogBuilder::Show(parent.GetViewParent());
}
