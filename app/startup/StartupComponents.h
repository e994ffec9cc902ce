#pragma once

// Registers the start-up scenes' components by the names their scene files use and installs the
// app's quit. The game's main and the tests call it once before the first scene loads.
void RegisterStartupComponents();
