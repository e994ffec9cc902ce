/*
 * Ties the menu's controller and its two managers to string names for the component registry, then
 * installs the menu's dialog factory behind the PlayDialogFactory interface.
 */
#include "menu/mainmenu/MainMenuInstall.h"

#include "engine/core/ComponentRegistry.h"
#include "menu/mainmenu/MainMenuAnimationManager.h"
#include "menu/mainmenu/MainMenuButtonManager.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MenuPlayDialogFactory.h"

void InstallMainMenu() {
    engine::ComponentRegistry::Register<MainMenuCtr>("MainMenuCtr");
    engine::ComponentRegistry::Register<MainMenuAnimationManager>("MainMenuAnimationManager");
    engine::ComponentRegistry::Register<MainMenuButtonManager>("MainMenuButtonManager");
    // Only the address is handed over; Instance's static object lives until the process ends, so
    // the pointer stays valid.
    PlayDialogFactory::Set(&MenuPlayDialogFactory::Instance());
}
