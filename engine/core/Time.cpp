/*
 * Keeps the frame clock in file-wide values that BeginFrame advances and the getters read. The
 * time scale touches the scaled pair alone: a 0.02 s frame at scale 0.5 adds 0.01 to
 * TimeSinceStart, while the real clock adds unscaledDt as given.
 */
#include "engine/core/Time.h"

#include "engine/core/GameError.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

float sTimeScale = 1.0f;
float sDeltaTime = 0.0f;
float sUnscaledDeltaTime = 0.0f;
double sTimeSinceStart = 0.0;
double sRealTimeSinceStart = 0.0;
int64_t sFrameCount = 0;

} // namespace

float Time::GetTimeScale() { return sTimeScale; }

void Time::SetTimeScale(float scale) {
    // NaN compares false with everything, so the test for a negative value would let it through.
    if (!std::isfinite(scale) || scale < 0.0f) {
        throw ArgumentError("time scale must be a finite value >= 0, got " + std::to_string(scale));
    }
    sTimeScale = scale;
}

float Time::DeltaTime() { return sDeltaTime; }
float Time::UnscaledDeltaTime() { return sUnscaledDeltaTime; }
double Time::TimeSinceStart() { return sTimeSinceStart; }
double Time::RealTimeSinceStart() { return sRealTimeSinceStart; }
int64_t Time::FrameCount() { return sFrameCount; }

void Time::Reset() {
    sTimeScale = 1.0f;
    sDeltaTime = 0.0f;
    sUnscaledDeltaTime = 0.0f;
    sTimeSinceStart = 0.0;
    sRealTimeSinceStart = 0.0;
    sFrameCount = 0;
}

void Time::BeginFrame(float dt, float unscaledDt) {
    ++sFrameCount;
    // The scale is applied here, so changing it during a frame shows in DeltaTime from the next
    // BeginFrame on.
    sDeltaTime = dt * sTimeScale;
    sUnscaledDeltaTime = unscaledDt;
    sTimeSinceStart += static_cast<double>(sDeltaTime);
    sRealTimeSinceStart += static_cast<double>(sUnscaledDeltaTime);
}

} // namespace engine
