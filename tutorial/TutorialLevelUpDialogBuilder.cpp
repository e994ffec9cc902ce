/*
 * Places the ordinary level-up template with the guided controller kept, then gives that
 * controller the collected settings and the completion action before handing it back.
 */
#include "tutorial/TutorialLevelUpDialogBuilder.h"

#include "tutorial/TutorialLevelUpDialogController.h"
#include "ui/UiTemplate.h"

TutorialLevelUpDialogController& TutorialLevelUpDialogBuilder::Show(engine::GameObject& parent,
                                                                    GuidedDialog::Action action) const {
    auto& controller = UiTemplate::PlaceKeeping<TutorialLevelUpDialogController>(
        LevelUpDialogBuilder::TEMPLATE, parent, {LevelUpDialogBuilder::CONTROLLER});
    mSettings.Configure(controller);
    controller.SetAction(std::move(action));
    return controller;
}
