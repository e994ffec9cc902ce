/*
 * Both builders show their hint through ShowHint and differ only in the template they name.
 */
#include "ui/OnePointPanelBuilder.h"

#include <string_view>

#include "ui/OnePointPanelController.h"
#include "ui/UiTemplate.h"

namespace {

OnePointPanelController& ShowHint(std::string_view path, engine::GameObject& parent, float x, float y) {
    auto& controller = UiTemplate::PlaceWith<OnePointPanelController>(path, parent);
    // The hint's own root object becomes the base, which is what Dismiss destroys; without it
    // Dismiss would do nothing.
    controller.SetBase(controller.GetGameObject());
    controller.SetPosition(x, y);
    return controller;
}

} // namespace

OnePointPanelController& OnePointPanelBuilder::Show(engine::GameObject& parent, float x, float y) const {
    return ShowHint("Prefabs/OnePointPanel", parent, x, y);
}

OnePointPanelController& OnePointCursorBuilder::Show(engine::GameObject& parent, float x, float y) const {
    return ShowHint("Prefabs/OnePointCursor", parent, x, y);
}
