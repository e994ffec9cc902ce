/*
 * Runs a table of inputs through the sale price calculation and compares whole prices. Half the
 * base price is multiplied by a rank, a level and a grade factor and by the caller's coefficient.
 * The exact product is rounded up once, at the end, so rounding any factor on its own could give a
 * different price.
 */
#include "model/growth/SellPrice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SellCase {
    int basePrice, rank, level, levelLimit, gradeValue;
    Decimal coef;
    int64_t expected;
};

TEST(SellPrice, GrowthFactorsMultiplyExactlyAndOnlyTheProductIsRoundedUp) {
    const Decimal half = Decimal::FromParts(5, 1, false);
    const std::vector<SellCase> cases{
        {10, 0, 0, 0, 0, 1, 5},
        {7, 0, 0, 0, 0, 1, 4},        // 3.5
        {7, 0, 0, 0, 0, half, 2},     // 1.75, the battle's automatic sale
        {10, 1, 10, 1, 5, 1, 8},      // 5 · 1.1 · 1.333 · 1.05 = 7.698075
        {100, 3, 100, 3, 30, 1, 187}, // 186.6605
        {0, 3, 100, 3, 30, 1, 0},
        {2, 0, 0, 0, 0, 1, 1},    // exactly 1 stays 1
        {1, 0, 0, 0, 0, half, 1}, // 0.25
        // A limit break weighs as 101 levels: 50 · 1.303 = 65.15 either way.
        {100, 0, 0, 1, 0, 1, 66},
        {100, 0, 101, 0, 0, 1, 66},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SellPrice::Get(c.basePrice, c.rank, c.level, c.levelLimit, c.gradeValue, c.coef),
                  c.expected)
            << "base " << c.basePrice << " rank " << c.rank << " level " << c.level << " limit "
            << c.levelLimit << " grade " << c.gradeValue << " coef " << c.coef;
    }
}

// Half of 2 is 1, and the level factor is 1 + 0.003 · 3 030 000 000 = 9 090 001, which is then
// also the price.
TEST(SellPrice, HugeLimitBreakCountDoesNotWrapTheLevelSum) {
    // 101 · 30 000 000 passes the 32-bit range; the price must still grow with it.
    EXPECT_EQ(SellPrice::Get(2, 0, 0, 30000000, 0, 1), 9090001);
}

} // namespace
