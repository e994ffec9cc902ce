/*
 * Pins down the engine clock: the durations a frame reports, how the time scale affects them,
 * which values are refused and what a new engine starts with. The clock is read through static
 * calls, so the tests rely on the fixture for a fresh engine.
 */
#include "engine/core/GameError.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

using TimeTest = testsupport::EngineFixture;

TEST_F(TimeTest, StepRunsOneFrameWithTheGivenScaledAndUnscaledDurations) {
    EXPECT_EQ(Time::FrameCount(), 0);
    Step(0.25f);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    Time::SetTimeScale(2.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    Time::SetTimeScale(0.0f);
    // The second argument gives the unscaled duration separately; with one argument both come from
    // the same value.
    Step(0.5f, 0.125f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.125f);
    // Scaled time is 0.25 + 0.5 + 0 and real time 0.25 + 0.25 + 0.125. These fractions are exact
    // in binary, so the sums can be compared tightly.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.75);
    EXPECT_DOUBLE_EQ(Time::RealTimeSinceStart(), 0.625);
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST_F(TimeTest, InvalidTimeScaleIsRefused) {
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(Time::SetTimeScale(bad), ArgumentError);
    }
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1.0f);
}

TEST_F(TimeTest, NegativeOrNonFiniteFrameDurationIsRefused) {
    EXPECT_THROW(Step(-0.1f), ArgumentError);
    EXPECT_THROW(Step(0.1f, std::numeric_limits<float>::quiet_NaN()), ArgumentError);
    // A refused step must fail before the frame is counted.
    EXPECT_EQ(Time::FrameCount(), 0);
    Step(0.1f);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(TimeTest, ANewEngineStartsFromFrameZeroAtScaleOne) {
    Time::SetTimeScale(0.0f);
    StepFrames(3);
    // Called by hand to replace the engine in mid-test. The pair stays balanced, because the test
    // framework still calls SetUp before and TearDown after the body.
    TearDown();
    SetUp();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1.0f);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.0);
}

} // namespace
