#include "tutorial/TutorialGuide.h"

#include "engine/core/GameObject.h"
#include "ui/OnePointPanelBuilder.h"
#include "ui/OnePointPanelController.h"
#include "ui/SerifDataLoader.h"
#include "ui/TutorialPanelBuilder.h"

void TutorialGuide::Talk(engine::GameObject& parent, std::string_view name, float delay, Action finish,
                         std::vector<Action> interrupts) {
    TutorialPanelBuilder().Show(parent, SerifDataLoader::Load(name), delay, std::move(finish),
                                std::move(interrupts));
}

void TutorialHint::Show(engine::GameObject& parent, float x, float y) {
    Dismiss();
    mController = OnePointPanelBuilder().Show(parent, x, y);
}

void TutorialHint::ShowAtCanvas(engine::GameObject& parent, float x, float y) {
    // The hint's panel covers the parent and anchors its mark at the centre.
    const auto corners = parent.Rect().GetWorldCorners();
    const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    Show(parent, x - centre.x, y - centre.y);
}

void TutorialHint::Dismiss() {
    if (OnePointPanelController* hint = mController.Get()) hint->Dismiss();
    mController.Reset();
}

engine::Vector2 TutorialHint::PositionOf(const engine::GameObject& parent, const engine::GameObject& target) {
    // The hint fills its parent and measures from the parent's centre.
    const auto box = target.Rect().GetWorldCorners();
    const engine::Vector2 centre = parent.Rect().WorldToLocal((box[0] + box[2]) * 0.5f);
    const auto local = parent.Rect().GetLocalCorners();
    return centre - (local[0] + local[2]) * 0.5f;
}

void TutorialHint::PointAt(engine::GameObject& parent, const engine::GameObject& target) {
    const engine::Vector2 at = PositionOf(parent, target);
    Show(parent, at.x, at.y);
}
