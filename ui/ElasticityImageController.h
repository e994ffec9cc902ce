#pragma once

#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class Image;
} // namespace engine

// Pulses the height of the image on its object between mFromPer and mToPer of its height
// (1 and 0.9 over 1 s each way by default). A stopped pulse keeps the height it reached; a new
// start ends the running pulse and measures the height afresh (a rebound fighter may be resized).
// Template properties: fromPer, toPer, duration.
class ElasticityImageController : public BaseBehaviour {
public:
    void Bind(engine::Binder& binder) override;
    void OnDestroy() override { mIsFinish = true; }

    void AnimationStart();
    void AnimationStop();

private:
    engine::Task ShowElasticity();

    float mFromPer = 1.0f;
    float mToPer = 0.9f;
    float mDuration = 1.0f;
    engine::Image* mImage = nullptr;
    float mOrgImageHeight = 0.0f;
    bool mIsFinish = false;
    engine::TaskHandle mPulse;
};
