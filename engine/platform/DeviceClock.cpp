/*
 * Serves local and UTC time in milliseconds from either the system clock or a frozen one, chosen
 * by one mutex-guarded state. A frozen clock stores local time and derives UTC by subtracting the
 * offset. Advance moves only the frozen value, so time then stands still between calls until
 * UseSystem is called.
 */
#include "engine/platform/DeviceClock.h"

#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    bool fixed = false;
    int64_t localMs = 0;
    int64_t utcOffsetMs = 0;
};

State& GetState() {
    static State state;
    return state;
}

int64_t SystemUtcMs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The zone's offset at that instant, so a daylight-saving change shows up as a jump in local time.
int64_t SystemOffsetMs(int64_t utcMs) {
    // Rounds down, also before 1970, where plain division rounds towards zero: -1500 ms gives -1,
    // less 1 for the negative remainder, so second -2.
    int64_t seconds = utcMs / 1000 - (utcMs % 1000 < 0 ? 1 : 0);
    time_t t = static_cast<time_t>(seconds);
    tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

} // namespace

int64_t DeviceClock::NowLocalMs() {
    State& s = GetState();
    {
        std::lock_guard lock(s.mutex);
        if (s.fixed) return s.localMs;
    }
    int64_t utc = SystemUtcMs();
    return utc + SystemOffsetMs(utc);
}

int64_t DeviceClock::NowUtcMs() {
    State& s = GetState();
    {
        std::lock_guard lock(s.mutex);
        if (s.fixed) return s.localMs - s.utcOffsetMs;
    }
    return SystemUtcMs();
}

void DeviceClock::SetFixed(int64_t localMs, int64_t utcOffsetMs) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.fixed = true;
    s.localMs = localMs;
    s.utcOffsetMs = utcOffsetMs;
}

void DeviceClock::Advance(int64_t ms) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Local time and offset are captured from one UTC reading, so NowUtcMs gives back that same
    // instant plus the advance.
    if (!s.fixed) {
        int64_t utc = SystemUtcMs();
        s.utcOffsetMs = SystemOffsetMs(utc);
        s.localMs = utc + s.utcOffsetMs;
        s.fixed = true;
    }
    s.localMs += ms;
}

void DeviceClock::UseSystem() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.fixed = false;
}

bool DeviceClock::IsFixed() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.fixed;
}

} // namespace engine
