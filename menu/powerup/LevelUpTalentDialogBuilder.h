#pragma once

namespace engine {
class GameObject;
}
class LevelUpTalentDialogController;

// Shows the talent dialog from "Prefabs/LevelUpTalentDialog" over every talent of the player.
class LevelUpTalentDialogBuilder {
public:
    LevelUpTalentDialogController& Show(engine::GameObject& parent) const;
};
