/*
 * Places the quest list's template, makes the dialog its own base, on which its hints are shown,
 * and stores the hub's action before handing the controller back.
 */
#include "tutorial/TutorialQuestSelectDialogBuilder.h"

#include "tutorial/TutorialQuestSelectDialogController.h"
#include "ui/UiTemplate.h"

TutorialQuestSelectDialogController& TutorialQuestSelectDialogBuilder::Show(engine::GameObject& parent,
                                                                            Action action) {
    auto& controller = UiTemplate::PlaceWith<TutorialQuestSelectDialogController>(TEMPLATE, parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetAction(std::move(action));
    return controller;
}
