/*
 * Places the panel template and fills its controller with the script, the delay and the actions.
 * The delay must be set before the controller's Start, which uses it to schedule the first line.
 * The shorter overload passes a delay of 1 s.
 */
#include "ui/TutorialPanelBuilder.h"

#include <utility>

#include "ui/TutorialPanelController.h"
#include "ui/UiTemplate.h"

TutorialPanelController& TutorialPanelBuilder::Show(engine::GameObject& parent, std::vector<SerifData> list,
                                                    float delay, Action finishAction,
                                                    std::vector<Action> interruptActions) const {
    auto& controller = UiTemplate::PlaceWith<TutorialPanelController>("Prefabs/TutorialPanel", parent);
    // The controller's own object is the base, so the end of the talk destroys the whole panel.
    controller.SetBase(controller.GetGameObject());
    controller.SetSerifData(std::move(list));
    controller.SetDelay(delay);
    controller.SetInterruptActions(std::move(interruptActions));
    controller.SetFinishAction(std::move(finishAction));
    return controller;
}

TutorialPanelController& TutorialPanelBuilder::Show(engine::GameObject& parent, std::vector<SerifData> list,
                                                    Action finishAction,
                                                    std::vector<Action> interruptActions) const {
    return Show(parent, std::move(list), 1.0f, std::move(finishAction), std::move(interruptActions));
}
