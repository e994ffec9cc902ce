/*
 * Checks the cost and chance of a rank-up, both looked up by the current rank, with the cost
 * raised by a quarter of the base per class.
 */
#include "model/growth/RareRankInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameError.h"

namespace {

TEST(RareRankInfo, RowsAndChancesByRank) {
    struct Case {
        int rank, cls;
        int64_t main, sub, special;
        int chance;
    };
    // Rank 3 is a valid row of zeros with no chance, not an error. In the last case class 3 adds
    // three quarters: 125 + 93.75 rounded up gives 219.
    const std::vector<Case> cases{
        {0, 0, 5000, 3500, 5, 9000},       {1, 0, 25000, 17500, 25, 6500},
        {2, 0, 125000, 87500, 125, 4000},  {3, 0, 0, 0, 0, 0},
        {0, 1, 6250, 4375, 7, 9000}, // special 5 + ceil(1.25)
        {2, 3, 218750, 153125, 219, 4000},
    };
    for (const auto& c : cases) {
        int64_t main = -1, sub = -1, special = -1;
        RareRankInfo::GetNeedMaterialList(c.rank, c.cls, main, sub, special);
        EXPECT_EQ(main, c.main) << c.rank << "/" << c.cls;
        EXPECT_EQ(sub, c.sub) << c.rank << "/" << c.cls;
        EXPECT_EQ(special, c.special) << c.rank << "/" << c.cls;
        EXPECT_EQ(RareRankInfo::GetSuccessPercent(c.rank), c.chance) << c.rank;
    }
}

TEST(RareRankInfo, RankOutsideTheTablesThrows) {
    int64_t main = 0, sub = 0, special = 0;
    // The tables hold ranks 0 to 3, so -1 and 4 are the nearest ranks outside them.
    for (int rank : {-1, 4}) {
        EXPECT_THROW(RareRankInfo::GetNeedMaterialList(rank, 0, main, sub, special), engine::ArgumentError);
        EXPECT_THROW(RareRankInfo::GetSuccessPercent(rank), engine::ArgumentError);
    }
}

} // namespace
