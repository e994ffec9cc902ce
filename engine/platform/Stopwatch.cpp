/*
 * Measures time as the sum of finished runs plus the one in progress, so Stop followed by Start
 * continues the count. All stopwatches read one shared, replaceable source, guarded by a mutex.
 */
#include "engine/platform/Stopwatch.h"

#include <mutex>

namespace engine {
namespace {

std::mutex sSourceMutex;
Stopwatch::Source sSource;

} // namespace

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // A second Start keeps the first start time.
    if (mRunning) return;
    mStartedAt = Now();
    mRunning = true;
}

void Stopwatch::Stop() {
    if (!mRunning) return;
    mAccumulated += Now() - mStartedAt;
    mRunning = false;
}

void Stopwatch::Reset() {
    mRunning = false;
    mAccumulated = std::chrono::nanoseconds{0};
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    // Sums in nanoseconds and truncates once: 0.6 ms stored plus 0.6 ms running gives 1, not 0.
    std::chrono::nanoseconds total = mAccumulated;
    if (mRunning) total += Now() - mStartedAt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
}

void Stopwatch::SetSource(Source source) {
    std::lock_guard lock(sSourceMutex);
    sSource = std::move(source);
}

void Stopwatch::UseSystemSource() { SetSource(nullptr); }

std::chrono::nanoseconds Stopwatch::Now() {
    Source source;
    {
        // Only the copy is made under the lock, so a source may itself call SetSource without
        // deadlock.
        std::lock_guard lock(sSourceMutex);
        source = sSource;
    }
    if (source) return source();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace engine
