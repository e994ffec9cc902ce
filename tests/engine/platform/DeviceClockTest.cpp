/*
 * Tests DeviceClock in its two modes: following the system clock, and standing at a fixed time
 * that moves only on request. Live readings are bracketed between two direct readings of the
 * system clock, while fixed ones are compared exactly. Clock mode and time zone are both
 * process-wide, so the fixture and ZoneGuard restore them.
 */
#include "engine/platform/DeviceClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using engine::DeviceClock;

namespace {

// Runs the test in a fixed zone and restores the process's zone afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* tz) {
        // Copied into a string because setenv may invalidate the pointer from getenv. An empty
        // optional records that TZ was not set, which the destructor restores by unsetting it.
        if (const char* old = std::getenv("TZ")) mOld = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ZoneGuard() {
        if (mOld)
            ::setenv("TZ", mOld->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> mOld;
};

int64_t SystemUtcMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class DeviceClockTest : public ::testing::Test {
protected:
    void TearDown() override { DeviceClock::UseSystem(); }
};

} // namespace

TEST_F(DeviceClockTest, SystemClockGivesUtcAndZoneShiftedLocalTime) {
    struct Case {
        const char* tz;
        int64_t offsetMs;
    };
    // POSIX zone strings need no zone database: "JST-9" is nine hours east of UTC.
    const std::vector<Case> cases = {
        {"UTC0", 0}, {"JST-9", 9 * 3600000LL}, {"XYZ+5:30", -(5 * 3600000LL + 1800000)}};
    // POSIX offsets count westward, so "XYZ+5:30" is behind UTC by 19800000 ms. Taking the offset
    // off the local time must land it in the same before/after bracket as UTC.
    for (const Case& c : cases) {
        ZoneGuard zone(c.tz);
        int64_t before = SystemUtcMs();
        int64_t utc = DeviceClock::NowUtcMs();
        int64_t local = DeviceClock::NowLocalMs();
        int64_t after = SystemUtcMs();
        EXPECT_GE(utc, before) << c.tz;
        EXPECT_LE(utc, after) << c.tz;
        EXPECT_GE(local - c.offsetMs, before) << c.tz;
        EXPECT_LE(local - c.offsetMs, after) << c.tz;
    }
}

TEST_F(DeviceClockTest, FixedClockStandsStillAndAdvancesOnRequest) {
    // 2024-02-29T23:59:59.999 local, nine hours ahead of UTC.
    const int64_t local = 1709251199999;
    DeviceClock::SetFixed(local, 9 * 3600000LL);
    EXPECT_TRUE(DeviceClock::IsFixed());
    EXPECT_EQ(DeviceClock::NowLocalMs(), local);
    EXPECT_EQ(DeviceClock::NowUtcMs(), local - 9 * 3600000LL);
    // One millisecond crosses from the leap day into 1 March; going back 86400000 ms then lands on
    // 29 February at 00:00.
    DeviceClock::Advance(1);
    EXPECT_EQ(DeviceClock::NowLocalMs(), local + 1);
    EXPECT_EQ(DeviceClock::NowUtcMs(), local + 1 - 9 * 3600000LL);
    DeviceClock::Advance(-86400000);
    EXPECT_EQ(DeviceClock::NowLocalMs(), local + 1 - 86400000);
    DeviceClock::UseSystem();
    EXPECT_FALSE(DeviceClock::IsFixed());
    EXPECT_NEAR(static_cast<double>(DeviceClock::NowUtcMs()), static_cast<double>(SystemUtcMs()), 1000.0);
}

TEST_F(DeviceClockTest, AdvanceOnTheSystemClockFreezesAtNowFirst) {
    ZoneGuard zone("JST-9");
    int64_t before = SystemUtcMs();
    DeviceClock::Advance(60000);
    int64_t after = SystemUtcMs();
    EXPECT_TRUE(DeviceClock::IsFixed());
    EXPECT_GE(DeviceClock::NowUtcMs(), before + 60000);
    EXPECT_LE(DeviceClock::NowUtcMs(), after + 60000);
    // The zone's offset must survive the freeze, not just the UTC time.
    EXPECT_EQ(DeviceClock::NowLocalMs() - DeviceClock::NowUtcMs(), 9 * 3600000LL);
}
