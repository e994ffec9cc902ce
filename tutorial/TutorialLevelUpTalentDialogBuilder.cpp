/*
 * Places the ordinary talent dialog's template with the guided controller in place of the ordinary
 * one, runs the ordinary builder's own Configure on it, then gives it the action that ends the
 * step.
 */
#include "tutorial/TutorialLevelUpTalentDialogBuilder.h"

#include "menu/powerup/LevelUpTalentDialogBuilder.h"
#include "tutorial/TutorialLevelUpTalentDialogController.h"
#include "ui/UiTemplate.h"

TutorialLevelUpTalentDialogController& TutorialLevelUpTalentDialogBuilder::Show(
    engine::GameObject& parent, GuidedDialog::Action action) const {
    auto& controller = UiTemplate::PlaceKeeping<TutorialLevelUpTalentDialogController>(
        LevelUpTalentDialogBuilder::TEMPLATE, parent, {LevelUpTalentDialogBuilder::CONTROLLER});
    LevelUpTalentDialogBuilder::Configure(controller);
    controller.SetAction(std::move(action));
    return controller;
}
