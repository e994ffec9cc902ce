#pragma once

#include <cstdint>

namespace engine {

// The device's wall clock. Local time is "naive": milliseconds since 1970-01-01T00:00:00 read on
// the local calendar, i.e. UTC plus the zone's offset at that moment. Tests fix or advance it.
class DeviceClock {
public:
    static int64_t NowLocalMs();
    static int64_t NowUtcMs();

    // Freezes the clock at `localMs`; UTC is `localMs - utcOffsetMs`.
    static void SetFixed(int64_t localMs, int64_t utcOffsetMs = 0);
    // Moves a fixed clock on by `ms` (negative moves it back). On the system clock it freezes the
    // clock at the current time first, so a test can start from "now".
    static void Advance(int64_t ms);
    static void UseSystem();
    static bool IsFixed();
};

} // namespace engine
