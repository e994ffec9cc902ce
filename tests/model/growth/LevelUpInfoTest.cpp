/*
 * Checks what a level-up costs and how likely it is to succeed. Base counts come from three tables
 * indexed by the current level, and GetNeedMaterialList raises them for limit and class through
 * three output arguments. The tables are tested first, by formula and by sample rows, then the
 * raises built on them, the chance, and the levels the tables don't cover.
 */
#include "model/growth/LevelUpInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameError.h"

namespace {

TEST(LevelUpInfo, GrowthTablesHoldTheirRuleAtEveryLevel) {
    // Double precision reaches the same 200 ceilings as the exact products, which makes it an
    // independent check of the exact build.
    for (int n = 0; n < LevelUpInfo::TABLE_SIZE; ++n) {
        EXPECT_EQ(LevelUpInfo::MAIN_TABLE()[n], static_cast<int64_t>(std::ceil(10 * std::pow(1.08, n))))
            << "main " << n;
        EXPECT_EQ(LevelUpInfo::SUB_TABLE()[n], static_cast<int64_t>(std::ceil(7 * std::pow(1.08, n))))
            << "sub " << n;
    }
}

TEST(LevelUpInfo, TablesMatchTheirPublishedValues) {
    struct Row {
        int level;
        int64_t main, sub, special;
    };
    // The special count steps up at multiples of 11, hence the neighbouring rows 10 and 11, 21 and
    // 22, 87 and 88. Level 99 is the exception: it stays at 9.
    const std::vector<Row> rows{
        {0, 10, 7, 1},       {1, 11, 8, 1},         {2, 12, 9, 1},       {3, 13, 9, 1},
        {10, 22, 16, 1},     {11, 24, 17, 2},       {21, 51, 36, 2},     {22, 55, 39, 3},
        {25, 69, 48, 3},     {50, 470, 329, 5},     {75, 3213, 2249, 7}, {87, 8089, 5662, 8},
        {88, 8736, 6115, 9}, {99, 20369, 14258, 9},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(LevelUpInfo::MAIN_TABLE()[r.level], r.main) << r.level;
        EXPECT_EQ(LevelUpInfo::SUB_TABLE()[r.level], r.sub) << r.level;
        EXPECT_EQ(LevelUpInfo::SPECIAL_TABLE()[r.level], r.special) << r.level;
    }
}

TEST(LevelUpInfo, RaisesForLimitAndClassAreRoundedUpSeparately) {
    struct Case {
        int level, limit, cls;
        int64_t main, sub, special;
    };
    // Each limit adds 20% of the base and each class 25%, both taken from the unraised count. For
    // 50/1/2 the main count is 470 + 94 + 235 = 799 and the sub count 329 + 66 + 165 = 560.
    const std::vector<Case> cases{
        {0, 0, 0, 10, 7, 1},   {0, 0, 1, 13, 9, 2}, // 2.5, 1.75 and 0.25 each up
        {0, 1, 1, 15, 11, 3},                       // special: 1 + 1 + 1, not the 2 of one rounding of 1.45
        {10, 0, 4, 44, 32, 2}, {50, 1, 2, 799, 560, 9}, {99, 3, 4, 52960, 37071, 24},
    };
    for (const auto& c : cases) {
        // Starting at -1, which no case expects, makes an output that was never written fail.
        int64_t main = -1, sub = -1, special = -1;
        LevelUpInfo::GetNeedMaterialList(c.level, c.limit, c.cls, main, sub, special);
        EXPECT_EQ(main, c.main) << c.level << "/" << c.limit << "/" << c.cls;
        EXPECT_EQ(sub, c.sub) << c.level << "/" << c.limit << "/" << c.cls;
        EXPECT_EQ(special, c.special) << c.level << "/" << c.limit << "/" << c.cls;
    }
    EXPECT_EQ(LevelUpInfo::GetNum(1, 1, 1), 3);
    EXPECT_EQ(LevelUpInfo::GetNum(100, 5, 0), 200);
}

TEST(LevelUpInfo, ChanceFallsThirtyPerLevel) {
    for (int level = 0; level < LevelUpInfo::TABLE_SIZE; ++level) {
        EXPECT_EQ(LevelUpInfo::GetSuccessPercent(level), 10000 - 30 * level);
    }
    // Chances are in hundredths of a percent, so 8500 is 85%. The literals also pin the formula
    // used in the loop.
    EXPECT_EQ(LevelUpInfo::GetSuccessPercent(50), 8500);
    EXPECT_EQ(LevelUpInfo::GetSuccessPercent(99), 7030);
}

TEST(LevelUpInfo, LevelOutsideTheTablesThrows) {
    int64_t main = 0, sub = 0, special = 0;
    // The tables end at index 99, so a level of 100 has no row to read.
    EXPECT_THROW(LevelUpInfo::GetNeedMaterialList(100, 0, 0, main, sub, special), engine::ArgumentError);
    EXPECT_THROW(LevelUpInfo::GetNeedMaterialList(-1, 0, 0, main, sub, special), engine::ArgumentError);
}

} // namespace
