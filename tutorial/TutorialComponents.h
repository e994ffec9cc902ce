#pragma once

// Installs what the tutorial adds to screens of earlier libraries: the tutorial battle's controller
// for the battle scene's selector. The game's main calls it once before the first scene loads.
void RegisterTutorialComponents();
