#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class NoButtonDialogController;

// Small dialogs the first-start steps share.
namespace OnboardingDialogs {

// "Connecting, please wait" under `parent`, until the caller dismisses it.
engine::Ref<NoButtonDialogController> ShowWaiting(engine::GameObject& parent);
// Dismisses the waiting notice when it is still shown and forgets it.
void CloseWaiting(engine::Ref<NoButtonDialogController>& notice);
// A one-button message whose button runs `action` after closing.
void ShowMessage(engine::GameObject& parent, const std::string& title, const std::string& message,
                 const std::string& button, std::function<void()> action);

} // namespace OnboardingDialogs
