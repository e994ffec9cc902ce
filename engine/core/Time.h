#pragma once

#include <cstdint>

namespace engine {

namespace detail {
class EngineCore;
}

// Frame time as the engine's frame pump sets it. Every value here is injected by Engine::Step,
// so a test decides exactly how much time a frame lasts.
class Time {
public:
    static float GetTimeScale();
    // Negative or non-finite scales are refused with ArgumentError.
    static void SetTimeScale(float scale);

    // Scaled duration of the current frame (its dt times the time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Sum of the scaled frame durations since the engine started.
    static double TimeSinceStart();
    static double RealTimeSinceStart();
    // 0 before the first frame, then the number of the current (or last) frame.
    static int64_t FrameCount();

private:
    friend class Engine;
    friend class detail::EngineCore;
    static void Reset();
    static void BeginFrame(float dt, float unscaledDt);
};

} // namespace engine
