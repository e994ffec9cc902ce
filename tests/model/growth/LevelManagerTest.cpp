/*
 * Checks the experience curve against fixed numbers and against itself: the need of a level has to
 * equal the difference between the totals of that level and the next. The remaining tests cover
 * the level cap, the values given once 64 bits are exceeded, and the one-entry cache behind
 * GetNextLevelExp. That cache lives in static fields shared by all tests, so the fixture resets it
 * before each one.
 */
#include "model/growth/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

namespace {

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The statics outlive a test, so a level left by an earlier one could be answered from the
        // cache. No test asks for level -1, so the first query is computed.
        LevelManager::sNowLevel = -1;
        LevelManager::sNextExp = -1;
    }
};

TEST_F(LevelManagerTest, CurveValues) {
    struct Row {
        int level;
        int64_t next, total;
    };
    const std::vector<Row> rows{
        {1, 10, 0},
        {2, 21, 10},
        {3, 33, 31},
        {4, 45, 64},
        {5, 57, 109},
        {10, 122, 520},
        {20, 299, 2462},
        {100, 72381, 1159810},
        {390, 11938857, 1455843396},
        {391, 11974401, 1467782253}, // its last step reaches the settled coefficient
        {392, 12010050, 1479756654},
        {1000, 73188694, 22030558464},
        {2500, 6324381184, 2121696013773},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(LevelManager::GetNextLevelExp(r.level), r.next) << r.level;
        EXPECT_EQ(LevelManager::GetTotalExp(r.level), r.total) << r.level;
    }
}

// Every total walks the curve from level 1, so the 2500 of them are shared out over threads;
// GetTotalExp keeps no state, unlike GetNextLevelExp, which stays on this thread.
std::vector<int64_t> TotalsUpToCap() {
    const int count = LevelManager::PLAYER_LEVEL_CAP;
    std::vector<int64_t> totals(count + 1);
    // hardware_concurrency may return 0 when the count is unknown; without the floor of 1 no level
    // would be filled in.
    const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        // Workers stride through the levels: with four, worker 0 takes 1, 5, 9 and so on. No two
        // write the same element and the vector is never resized, so no lock is needed. w is
        // captured by value because the loop changes it.
        threads.emplace_back([&totals, w, workers, count] {
            for (int level = 1 + w; level <= count; level += workers) {
                totals[level] = LevelManager::GetTotalExp(level);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    return totals;
}

TEST_F(LevelManagerTest, TotalGrowsByEachLevelsNeed) {
    const std::vector<int64_t> totals = TotalsUpToCap();
    int firstMismatch = 0;
    // Stops one short of the cap because level + 1 is read as well. Levels start at 1, so 0 is
    // free to mean that no mismatch was found.
    for (int level = 1; level < LevelManager::PLAYER_LEVEL_CAP && firstMismatch == 0; ++level) {
        if (totals[level + 1] - totals[level] != LevelManager::GetNextLevelExp(level)) {
            firstMismatch = level;
        }
    }
    EXPECT_EQ(firstMismatch, 0);
}

TEST_F(LevelManagerTest, CapAt2500) {
    EXPECT_FALSE(LevelManager::IsLevelCap(2499));
    EXPECT_TRUE(LevelManager::IsLevelCap(2500));
    EXPECT_TRUE(LevelManager::IsLevelCap(2501));
}

TEST_F(LevelManagerTest, RepeatedLevelIsAnsweredFromTheCache) {
    const int64_t level7 = LevelManager::GetNextLevelExp(7);
    EXPECT_EQ(level7, 82);
    EXPECT_EQ(LevelManager::sNowLevel, 7);
    EXPECT_EQ(LevelManager::sNextExp, 82);

    // A planted answer proves the repeat is not recomputed.
    LevelManager::sNextExp = 12345;
    EXPECT_EQ(LevelManager::GetNextLevelExp(7), 12345);

    // Asking for level 8 replaces the single entry, so level 7 is computed afresh and the planted
    // 12345 is gone.
    EXPECT_EQ(LevelManager::GetNextLevelExp(8), 95);
    EXPECT_EQ(LevelManager::GetNextLevelExp(7), 82);
}

TEST_F(LevelManagerTest, TotalNeitherReadsNorChangesTheCache) {
    LevelManager::GetNextLevelExp(7);
    LevelManager::sNextExp = 12345;
    // Had the total used the cached need of level 7, it would be 235 + 12345 instead of 235 + 82.
    EXPECT_EQ(LevelManager::GetTotalExp(8), 317);
    EXPECT_EQ(LevelManager::sNowLevel, 7);
    EXPECT_EQ(LevelManager::sNextExp, 12345);
}

TEST_F(LevelManagerTest, CurveBeyondSixtyFourBitsGivesTheExperienceCap) {
    constexpr int64_t MAX_EXP = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(LevelManager::GetNextLevelExp(9597), 9201657512575531074);
    EXPECT_EQ(LevelManager::GetNextLevelExp(9598), MAX_EXP);
    EXPECT_EQ(LevelManager::sNextExp, MAX_EXP);
    EXPECT_EQ(LevelManager::GetNextLevelExp(50000), MAX_EXP);

    // Sums leave the range much earlier than single needs, at level 7642 rather than 9598.
    EXPECT_EQ(LevelManager::GetTotalExp(7641), 9218946162313853149);
    EXPECT_EQ(LevelManager::GetTotalExp(7642), MAX_EXP);
    EXPECT_EQ(LevelManager::GetTotalExp(50000), MAX_EXP);
}

} // namespace
