#pragma once

#include "engine/core/GameObject.h"
#include "ui/OnePointPanelController.h"

namespace tutorialtest {

// The hint's tip at rest lies on `target`: what the player sees it point at.
inline bool PointsAt(const OnePointPanelController* hint, const engine::GameObject* target) {
    if (hint == nullptr || target == nullptr) return false;
    const engine::RectTransform& rect = hint->GetGameObject().Rect();
    const auto local = rect.GetLocalCorners();
    const engine::Vector2 tip =
        rect.GetLocalToWorld().Apply((local[0] + local[2]) * 0.5f + hint->GetPosition());
    return target->Rect().ContainsWorldPoint(tip);
}

} // namespace tutorialtest
