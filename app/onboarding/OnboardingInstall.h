#pragma once

// Connects the onboarding screens to the places that open them: the title's first-start chain and
// the settings list's partner-bonus check. The game's main calls it once after the start-up
// components are registered.
void InstallOnboarding();
