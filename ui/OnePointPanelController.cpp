/*
 * Moves a mark to and fro beside the point given by SetPosition. Start puts it on the point, and
 * Update derives each position from the elapsed time and the direction in mTo.
 */
#include "ui/OnePointPanelController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(OnePointPanelController);

void OnePointPanelController::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("mark", mMark);
}

void OnePointPanelController::SetBase(engine::GameObject& baseObj) { mBase = baseObj.GetRef(); }

void OnePointPanelController::Dismiss() {
    // Does nothing when no base was set or the object is already gone.
    if (engine::GameObject* root = mBase.Get()) engine::Destroy(*root);
}

void OnePointPanelController::Start() { mMark->Rect().SetAnchoredPosition(mAnchoredPosition); }

void OnePointPanelController::Update() {
    // Half a second into a leg gives 24 * 0.5 = 12 units.
    const float d = DISTANCE * std::clamp(mTime / INTERVAL, 0.0f, 1.0f);
    const engine::Vector2 p = mAnchoredPosition;
    mMark->Rect().SetAnchoredPosition(mTo ? engine::Vector2{p.x + d, p.y - d}
                                          : engine::Vector2{p.x + DISTANCE - d, p.y - DISTANCE + d});
    mTime += engine::Time::DeltaTime();
    if (mTime >= INTERVAL) {
        // Restarting at zero makes the next leg begin exactly where this one ends, at the spot or
        // 24 units off.
        mTime = 0.0f;
        mTo = !mTo;
    }
}
