#pragma once

// Registers the main menu scene's components by the names its scene file uses and puts the game's
// header and footer dialogs behind the play scenes' buttons. The game's main and the tests call it
// once before the menu loads.
void InstallMainMenu();
