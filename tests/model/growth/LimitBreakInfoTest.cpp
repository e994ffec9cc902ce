/*
 * Checks the material counts of a limit break, which have no table: they grow by a fifth per break
 * and are then raised by class. Main and sub counts go through GetNum, while the special count has
 * its own rule in GetSpecialNum. Results too large for 64 bits have to stop at the maximum instead
 * of wrapping.
 */
#include "model/growth/LimitBreakInfo.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr int64_t MAX_NUM = std::numeric_limits<int64_t>::max();

TEST(LimitBreakInfo, CountsGrowByTwentyPercentPerBreakEachRoundedUp) {
    struct Case {
        int limit, cls;
        int64_t main, sub, special;
    };
    // The class raise of 25% per class compounds with the growth: 25000 grows to 36000 after two
    // breaks, and class 2 makes that 54000.
    const std::vector<Case> cases{
        {0, 0, 25000, 17500, 2},
        {0, 1, 31250, 21875, 2},
        {1, 1, 37500, 26250, 2},
        {2, 2, 54000, 37800, 3},
    };
    for (const auto& c : cases) {
        int64_t main = -1, sub = -1, special = -1;
        LimitBreakInfo::GetNeedMaterialList(c.limit, c.cls, main, sub, special);
        EXPECT_EQ(main, c.main) << c.limit << "/" << c.cls;
        EXPECT_EQ(sub, c.sub) << c.limit << "/" << c.cls;
        EXPECT_EQ(special, c.special) << c.limit << "/" << c.cls;
    }
    // 1 → 2 → 3 → 4: one rounding per break, not ceil(1.2^3) = 2.
    EXPECT_EQ(LimitBreakInfo::GetNum(1, 3, 0), 4);
}

TEST(LimitBreakInfo, SpecialCountsByClassAndLimit) {
    // These rows equal 1.2^(limit + 1) × (1 + cls / 4), rounded up once at the end. Class 3 at
    // limit 10 gives about 13.003, hence 14, so a slightly low product would show here.
    const std::vector<std::vector<int64_t>> expected{
        {2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 10},
        {2, 3, 3, 4, 4, 5, 6, 7, 8, 10, 12},
        {3, 3, 4, 4, 5, 6, 7, 8, 10, 11, 14},
        {3, 3, 4, 5, 5, 6, 8, 9, 11, 13, 15},
    };
    for (int cls = 1; cls <= 4; ++cls) {
        for (int limit = 0; limit <= 10; ++limit) {
            EXPECT_EQ(LimitBreakInfo::GetSpecialNum(limit, cls), expected[cls - 1][limit])
                << "class " << cls << " limit " << limit;
        }
    }
}

TEST(LimitBreakInfo, AlwaysCertain) {
    // The level has no influence, and even a negative one is accepted.
    for (int level : {0, 100, -5, 12345}) {
        EXPECT_EQ(LimitBreakInfo::GetSuccessPercent(level), 10000);
    }
}

TEST(LimitBreakInfo, CountsBeyondSixtyFourBitsBecomeTheStockCap) {
    // The main count leaves the range in its 184th growth step, the sub count in its 186th.
    EXPECT_EQ(LimitBreakInfo::GetNum(25000, 183, 0), 7728980015785511124);
    EXPECT_EQ(LimitBreakInfo::GetNum(25000, 184, 0), MAX_NUM);
    EXPECT_EQ(LimitBreakInfo::GetNum(17500, 185, 0), 7791028420166275918);
    EXPECT_EQ(LimitBreakInfo::GetNum(17500, 186, 0), MAX_NUM);
    // The class raise alone can push it over.
    EXPECT_EQ(LimitBreakInfo::GetNum(25000, 183, 1), MAX_NUM);

    int64_t main = 0, sub = 0, special = 0;
    // The largest int as limit shows that the count stays at the maximum however many breaks
    // follow.
    LimitBreakInfo::GetNeedMaterialList(std::numeric_limits<int>::max(), 4, main, sub, special);
    EXPECT_EQ(main, MAX_NUM);
    EXPECT_EQ(sub, MAX_NUM);
    EXPECT_EQ(special, MAX_NUM);
    EXPECT_EQ(LimitBreakInfo::GetSpecialNum(300, 0), MAX_NUM);
}

} // namespace
