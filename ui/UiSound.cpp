/*
 * Writes "PlaySound " and the given name to the debug log.
 */
#include "ui/UiSound.h"

#include <string>

#include "engine/core/Debug.h"

void UiSound::Play(std::string_view soundName) { engine::Debug::Log("PlaySound " + std::string(soundName)); }
