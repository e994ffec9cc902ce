/*
 * Leaves a sub panel for the shared top state, playing the cancel sound before the switch starts.
 */
#include "menu/mainmenu/AbstractMenuSubState.h"

#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MenuStateMain.h"

void AbstractMenuSubState::OnClickMainMenuButtonBack(MainMenuCtr& parent) {
    AudioManager::PlaySound(Define::SOUND_CANCEL);
    parent.NextState(MenuStateMain::Instance());
}
