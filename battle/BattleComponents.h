#pragma once

// Registers the battle scene's components by the names its scene and templates use. The game's
// main calls it once before the first scene loads.
void RegisterBattleComponents();
