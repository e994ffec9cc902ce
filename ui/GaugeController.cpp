/*
 * Sizes a bar to a share of the width it had in Awake, so Awake must run before the first
 * SetGauge.
 */
#include "ui/GaugeController.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"

ENGINE_REGISTER_COMPONENT(GaugeController);

void GaugeController::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("bar", mTransform);
}

void GaugeController::Awake() {
    if (mTransform != nullptr) mDefaultWidth = mTransform->Rect().GetSizeDelta().x;
}

// The ratio is not limited to 1, so 3 of 2 makes a bar half as long again. Rounding up gives a
// small positive value at least one unit: 1 of 300 on a width of 100 gives 1.
void GaugeController::SetGauge(float value, float max) {
    mRatio = value / max;
    // A zero maximum would make an endless or undefined bar; (-1, -1) still means full.
    if (!std::isfinite(mRatio)) mRatio = 0.0f;
    const float width = std::ceil(mRatio * mDefaultWidth);
    engine::RectTransform& rect = mTransform->Rect();
    rect.SetSizeDelta({static_cast<float>(static_cast<int>(width)), rect.GetSizeDelta().y});
}
