#pragma once

#include "app/onboarding/DialogButtonSettings.h"

namespace engine {
class GameObject;
}
class SimpleDialogController;

// Shows "Prefabs/AskHaveIdDialog", the yes/no question whether the player has a user id of the
// partner game; its title and message are the template's own.
class AskHaveIdDialogBuilder : public DialogButtonSettings {
public:
    SimpleDialogController& Show(engine::GameObject& parent) const;
};
