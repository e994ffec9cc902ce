/*
 * Runs a task that swings the image's height back and forth between two fractions of a measured
 * height. AnimationStart measures and starts the task, and AnimationStop ends it; the finish flag
 * and the task handle are what they share with the loop.
 */
#include "ui/ElasticityImageController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(ElasticityImageController);

void ElasticityImageController::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Field("fromPer", mFromPer);
    binder.Field("toPer", mToPer);
    binder.Field("duration", mDuration);
}

void ElasticityImageController::AnimationStart() {
    mPulse.Stop();
    // Must be cleared before the task starts, or its loop would end at the first check.
    mIsFinish = false;
    mImage = GetGameObject().GetComponent<engine::Image>();
    // Measured once, before the task begins to rewrite this same height; measuring inside the loop
    // would shrink the image further each frame.
    mOrgImageHeight = Rect().GetHeight();
    mPulse = StartTask(ShowElasticity());
}

void ElasticityImageController::AnimationStop() {
    mIsFinish = true;
    mPulse.Stop();
}

// With the defaults and a height of 200, t = 0.5 on the way out gives a scale of 0.95 and a height
// of 190.
engine::Task ElasticityImageController::ShowElasticity() {
    float t = 0.0f;
    bool forward = true;
    const float high = std::max(mFromPer, mToPer);
    const float low = std::min(mFromPer, mToPer);
    while (!mIsFinish) {
        const float l = std::clamp(t / mDuration, 0.0f, 1.0f);
        const float s = forward ? mFromPer + (mToPer - mFromPer) * l : mToPer + (mFromPer - mToPer) * l;
        // Each limit picks the direction that leads away from it, whichever of the two fractions
        // is larger, and restarts the clock for the new leg.
        if (s >= high) {
            forward = mToPer < mFromPer;
            t = 0.0f;
        }
        if (s <= low) {
            forward = mFromPer < mToPer;
            t = 0.0f;
        }
        engine::RectTransform& rect = Rect();
        rect.SetSize({rect.GetWidth(), s * mOrgImageHeight});
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
}
