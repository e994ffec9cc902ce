/*
 * Checks the stopwatch against a clock the tests move by hand. The fixture makes mNow the time
 * source, so adding to mNow is the only way time passes and elapsed values can be compared
 * exactly. The last test stands outside the fixture and sleeps on the system source, so it checks
 * only wide bounds.
 */
#include "engine/platform/Stopwatch.h"

#include <gtest/gtest.h>

#include <thread>

using engine::Stopwatch;
using namespace std::chrono_literals;

namespace {

class StopwatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stopwatch::SetSource([this] { return mNow; });
    }
    // The source installed in SetUp captures this, so it must be replaced before the fixture is
    // destroyed.
    void TearDown() override { Stopwatch::UseSystemSource(); }

    std::chrono::nanoseconds mNow = 1000h;
};

} // namespace

TEST_F(StopwatchTest, CountsOnlyWhileRunningAndAcrossStops) {
    Stopwatch watch;
    EXPECT_FALSE(watch.IsRunning());
    mNow += 5ms;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    watch.Start();
    mNow += 1500us;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1);
    watch.Stop();
    mNow += 1000ms;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1);
    watch.Start();
    mNow += 1500us;
    // Sub-millisecond parts add up before the result is truncated.
    EXPECT_EQ(watch.ElapsedMilliseconds(), 3);
    // Starting a running watch keeps its count: 3 ms so far plus 2 ms gives 5.
    watch.Start();
    mNow += 2ms;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 5);
}

TEST_F(StopwatchTest, ResetAndRestart) {
    Stopwatch watch = Stopwatch::StartNew();
    EXPECT_TRUE(watch.IsRunning());
    mNow += 10ms;
    watch.Restart();
    mNow += 3ms;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 3);
    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    mNow += 3ms;
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
}

TEST(StopwatchSystemTest, SystemSourceMovesForward) {
    Stopwatch watch = Stopwatch::StartNew();
    std::this_thread::sleep_for(5ms);
    EXPECT_GE(watch.ElapsedMilliseconds(), 5);
    EXPECT_LT(watch.ElapsedMilliseconds(), 5000);
}
