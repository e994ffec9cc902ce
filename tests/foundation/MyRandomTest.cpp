/*
 * Checks integer draws, coin tosses and percentage jitter against values queued in advance, then
 * against the default source. The fixture swaps the shared random source for a script, and each
 * test pushes the draws in the order in which the calls under test consume them. A call that drew
 * once more or once less would shift the values seen by the next call, so two tests also ask
 * whether the script is exhausted. The last test runs without the fixture and can therefore check
 * only ranges.
 */
#include "foundation/MyRandom.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameError.h"
#include "engine/platform/Random.h"
#include "foundation/MyVariability.h"

namespace {

class ScriptedDraws : public ::testing::Test {
protected:
    // Runs while the fixture is constructed, so the script is in place before each test body, and
    // gtest builds a new fixture per test.
    engine::ScriptedRandom& mScript = engine::Random::UseScripted();
    void TearDown() override { engine::Random::UseDefaultSource(); }
};

TEST_F(ScriptedDraws, GetOfZeroIsZeroWithoutADraw) {
    EXPECT_EQ(MyRandom::Get(0), 0);
    EXPECT_TRUE(mScript.IsExhausted());
}

TEST_F(ScriptedDraws, GetPassesTheScriptedDraw) {
    mScript.Push(9999).Push(0);
    EXPECT_EQ(MyRandom::Get(10000), 9999);
    EXPECT_EQ(MyRandom::Get(1), 0);
    EXPECT_THROW(MyRandom::Get(-1), engine::ArgumentError);
}

TEST_F(ScriptedDraws, CoinTossIsTrueForDrawsBelowFifty) {
    struct Case {
        int draw;
        bool heads;
    };
    for (Case c : std::vector<Case>{{0, true}, {49, true}, {50, false}, {99, false}}) {
        mScript.Push(c.draw);
        EXPECT_EQ(MyRandom::CoinToss(), c.heads) << c.draw;
    }
}

TEST_F(ScriptedDraws, VariabilityAveragesDrawsInSinglePrecision) {
    struct Case {
        int seed;
        int percent;
        int draw1;
        int draw2;
        int expected;
    };
    // Draws are Get(2 × percent + 1); the jitter is the draw minus percent. −59 and −59 from 100
    // lands a hair above 41 in float, so the ceiling is 42.
    const std::vector<Case> cases = {
        {100, 80, 21, 21, 42}, {10, 80, 0, 0, 2},     {10, 80, 160, 160, 18},
        {10, 80, 80, 80, 10},  {100, 20, 0, 40, 100},
    };
    for (const Case& c : cases) {
        mScript.Push(c.draw1).Push(c.draw2);
        EXPECT_EQ(MyVariability::Get(c.seed, c.percent), c.expected)
            << c.seed << " " << c.draw1 << " " << c.draw2;
    }
    EXPECT_TRUE(mScript.IsExhausted());
}

TEST_F(ScriptedDraws, VariabilityDefaultsToTwoDrawsOfTwentyPercent) {
    mScript.Push(0).Push(0);
    EXPECT_FLOAT_EQ(MyVariability::Get(100.0f), 80.0f);
    mScript.Push(40).Push(40);
    EXPECT_EQ(MyVariability::Get(100), 120);
    // The float overload takes the draw count before the percentage: three draws of 4 at 2 percent
    // are +2 each, so 50 becomes 51. The integer overload takes the percentage second.
    mScript.Push(4).Push(4).Push(4);
    EXPECT_FLOAT_EQ(MyVariability::Get(50.0f, 3, 2), 51.0f);
    EXPECT_THROW(MyVariability::Get(50.0f, 0, 2), engine::ArgumentError);
}

TEST(MyRandom, RealDrawsStayInRange) {
    engine::Random::UseDefaultSource();
    for (int i = 0; i < 200; ++i) {
        int v = MyRandom::Get(7);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
        float f = MyVariability::Get(100.0f, 2, 20);
        EXPECT_GE(f, 80.0f);
        EXPECT_LE(f, 120.0f);
        int n = MyVariability::Get(10, 80);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 18);
    }
    EXPECT_EQ(MyRandom::Get(1), 0);
}

} // namespace
