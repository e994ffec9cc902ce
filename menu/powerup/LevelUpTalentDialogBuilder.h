#pragma once

namespace engine {
class GameObject;
}
class LevelUpTalentDialogController;

// Shows the talent dialog from "Prefabs/LevelUpTalentDialog" over every talent of the player.
class LevelUpTalentDialogBuilder {
public:
    LevelUpTalentDialogController& Show(engine::GameObject& parent) const;
    // Hands the title and the talents to a placed dialog: the ordinary one or its guided variant.
    static void Configure(LevelUpTalentDialogController& controller);

    // The template carries the guided tutorial variant beside the ordinary controller.
    static constexpr const char* TEMPLATE = "Prefabs/LevelUpTalentDialog";
    static constexpr const char* CONTROLLER = "LevelUpTalentDialogController";
    static constexpr const char* GUIDED_CONTROLLER = "TutorialLevelUpTalentDialogController";
};
