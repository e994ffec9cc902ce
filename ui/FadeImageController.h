#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Image;
}

// Pulses the opacity of the image on its object between 1 and 0.2 (2 s each way) until stopped,
// which leaves the image opaque.
class FadeImageController : public BaseBehaviour {
public:
    static constexpr float DURATION = 2.0f;
    static constexpr float MIN_HIGHLIGHT_ALPHA = 0.2f;
    static constexpr float MAX_HIGHLIGHT_ALPHA = 1.0f;

    void Awake() override;
    void OnDestroy() override { mIsFinish = true; }

    void AnimationStart();
    void AnimationStop() { mIsFinish = true; }
    bool IsStop() const { return mIsFinish; }

private:
    engine::Task ShowFade();

    engine::Image* mImage = nullptr;
    bool mIsFinish = false;
    engine::Color mColor;
    engine::TaskHandle mPulse;
};
