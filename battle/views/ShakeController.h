#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

// Jitters its object around its rest position for a moment (the enemy on every hit). A new shake
// stops the running one, so it always starts from rest.
class ShakeController : public BaseBehaviour {
public:
    void Shake(float duration, float xRange, float yRange);
    bool IsShaking() const { return mRoutine.IsRunning(); }

private:
    engine::Task ShakeRoutine(float duration, float xRange, float yRange);

    engine::TaskHandle mRoutine;
    bool mIsInit = false;
    engine::Vector3 mFirstPos;
};
