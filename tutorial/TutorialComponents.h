#pragma once

// Installs what the tutorial adds to screens of earlier libraries: the tutorial battle's controller
// for the battle scene's selector and the hub as the main menu's first state while the tutorial
// runs. The game's main calls it once before the first scene loads.
void RegisterTutorialComponents();
