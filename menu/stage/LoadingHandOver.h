#pragma once

#include <functional>
#include <string>

// Fades to the loading scene, which runs `action` and then goes on to `scene`.
void LoadViaLoadingScene(std::string scene, std::function<void()> action);
