/*
 * Tests the random facade with two kinds of source behind it. A scripted source replays queued
 * numbers and throws when a draw does not fit, which makes game logic repeatable; the default
 * source is judged by range, spread and independence between processes. The current source is
 * static, so the fixture puts the default back after each test.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

using engine::Random;
using engine::RandomScriptError;
using engine::ScriptedRandom;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::UseDefaultSource(); }
};

} // namespace

TEST_F(RandomTest, ScriptedSourceReturnsQueuedDrawsInOrder) {
    ScriptedRandom& script = Random::UseScripted();
    // Ranges and values are drawn by different calls. Each queued number fits the half-open range
    // that asks for it, such as 9999 in [0, 10000).
    script.Push(3).Push(0).Push(9999).PushValue(0.25f);
    EXPECT_FALSE(script.IsExhausted());
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::Range(0, 1), 0);
    EXPECT_EQ(Random::Range(0, 10000), 9999);
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_TRUE(script.IsExhausted());
}

TEST_F(RandomTest, EmptyRangeGivesItsMinimumWithoutADraw) {
    ScriptedRandom& script = Random::UseScripted();
    EXPECT_EQ(Random::Range(0, 0), 0);
    // An inverted range counts as empty too. The script holds nothing and would throw on a draw,
    // so returning 5 proves that none was made.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_TRUE(script.IsExhausted());
}

TEST_F(RandomTest, OverDrawnOrMisfittingScriptThrows) {
    ScriptedRandom& script = Random::UseScripted();
    EXPECT_THROW(Random::Range(0, 10), RandomScriptError);
    EXPECT_THROW(Random::Value(), RandomScriptError);

    // 10 is outside [0, 10) and stays at the head until Range(10, 11) accepts it. Then -1 is
    // refused by [0, 10) in the same way and taken by [-5, 5).
    script.Push(10).Push(-1);
    EXPECT_THROW(Random::Range(0, 10), RandomScriptError);
    EXPECT_EQ(script.RemainingRanges(), 2u) << "a refused value stays queued";
    EXPECT_EQ(Random::Range(10, 11), 10);
    EXPECT_THROW(Random::Range(0, 10), RandomScriptError);
    EXPECT_EQ(Random::Range(-5, 5), -1);

    // Values lie in [0, 1), so 1 itself is refused.
    script.PushValue(1.0f);
    EXPECT_THROW(Random::Value(), RandomScriptError);
}

TEST_F(RandomTest, SetSourceHandsBackThePreviousSource) {
    auto first = std::make_unique<ScriptedRandom>(std::vector<int>{7});
    // Kept for comparison, since ownership moves into Random on the next line.
    ScriptedRandom* raw = first.get();
    Random::SetSource(std::move(first));
    auto previous = Random::SetSource(std::make_unique<ScriptedRandom>(std::vector<int>{8}));
    EXPECT_EQ(previous.get(), raw);
    EXPECT_EQ(Random::Range(0, 10), 8);
    // The replaced source is returned with its queue intact, so a caller can put it back later.
    EXPECT_EQ(previous->Range(0, 10), 7);
}

TEST_F(RandomTest, DefaultSourceStaysInRangeAndReachesEveryValue) {
    Random::UseDefaultSource();
    std::array<int, 7> counts{};
    for (int i = 0; i < 7000; ++i) {
        int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        // Adding 3 maps the results -3..3 to the indexes 0..6.
        ++counts[static_cast<std::size_t>(v + 3)];
    }
    // Each bucket expects 1000; a fair source falls far outside 700..1300 with negligible odds.
    for (int c : counts) {
        EXPECT_GT(c, 700);
        EXPECT_LT(c, 1300);
    }
    // The width of this range, 2^32 - 1, does not fit an int, so computing it as hi - lo in int
    // would overflow.
    const int lo = std::numeric_limits<int>::min();
    const int hi = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i) {
        int v = Random::Range(lo, hi);
        EXPECT_LT(v, hi);
    }
    float sum = 0;
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        sum += f;
    }
    // The mean of 1000 uniform draws has a standard deviation near 0.009, so 0.05 leaves ample
    // room.
    EXPECT_NEAR(sum / 1000.0f, 0.5f, 0.05f);
}

TEST_F(RandomTest, RandomBytesHaveTheAskedLengthAndDiffer) {
    EXPECT_TRUE(Random::RandomBytes(0).empty());
    auto a = Random::RandomBytes(32);
    auto b = Random::RandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}

TEST_F(RandomTest, DefaultDrawsAreNotReplayedByACopyOfTheProcess) {
    Random::UseDefaultSource();
    // Warm the source up, so any state it keeps exists before the copy.
    for (int i = 0; i < 10; ++i)
        Random::Range(0, 1 << 30);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // From here both processes run the same code with the same memory. A generator that kept its
    // state in memory would give both the same eight numbers.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    std::array<int, 8> mine{};
    for (int& v : mine)
        v = Random::Range(0, 1 << 30);
    if (pid == 0) {
        ::close(fds[0]);
        // The child reports through the pipe and leaves with _exit, so it neither runs the
        // remaining tests nor flushes output buffers inherited from the parent.
        const ssize_t written = ::write(fds[1], mine.data(), sizeof mine);
        ::_exit(written == static_cast<ssize_t>(sizeof mine) ? 0 : 1);
    }
    ::close(fds[1]);
    std::array<int, 8> theirs{};
    std::size_t got = 0;
    // A pipe may deliver fewer bytes than asked for, so reading goes on until all have come. The
    // parent has closed its own write end; otherwise a child that died early would leave this read
    // waiting forever.
    while (got < sizeof theirs) {
        const ssize_t n = ::read(fds[0], reinterpret_cast<char*>(theirs.data()) + got, sizeof theirs - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_EQ(got, sizeof theirs);
    // Eight equal draws of 2^30 by chance: odds of 2^-240.
    EXPECT_NE(mine, theirs);
}
