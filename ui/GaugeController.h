#pragma once

#include "engine/core/Component.h"

namespace engine {
class Binder;
class GameObject;
} // namespace engine

// A horizontal bar whose width is value / max of its full width, rounded up. A maximum of 0 or
// a ratio that is not a number shows an empty bar. Template reference: bar.
class GaugeController : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;

    void SetGauge(float value, float max);
    float GetRatio() const { return mRatio; }

private:
    float mDefaultWidth = 0.0f;
    engine::GameObject* mTransform = nullptr;
    float mRatio = 0.0f;
};
