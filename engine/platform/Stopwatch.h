#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Real-time stopwatch over a monotonic source (never affected by the time scale or the device
// clock). Tests replace the source for every stopwatch at once.
class Stopwatch {
public:
    using Source = std::function<std::chrono::nanoseconds()>;

    Stopwatch() = default;
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    // Reset and Start.
    void Restart();
    bool IsRunning() const { return mRunning; }
    int64_t ElapsedMilliseconds() const;

    static void SetSource(Source source);
    static void UseSystemSource();
    static std::chrono::nanoseconds Now();

private:
    bool mRunning = false;
    std::chrono::nanoseconds mStartedAt{0};
    std::chrono::nanoseconds mAccumulated{0};
};

} // namespace engine
