#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"

namespace battle {

// Resumes in the next frame in which game time moves. Per-frame motions that draw random jitter
// or count frames wait with this, so the battle's pause (time scale 0) holds them still.
inline engine::detail::WaitAwaiter NextPlayingFrame() {
    return engine::WaitUntil([] { return engine::Time::DeltaTime() > 0.0f; });
}

// Uniform in [min, max].
inline float RandomRange(float min, float max) { return min + (max - min) * engine::Random::Value(); }

} // namespace battle
