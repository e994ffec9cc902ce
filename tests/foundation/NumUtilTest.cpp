/*
 * Pins what happens at the edges of three kinds of arithmetic: 64-bit addition clamps to the
 * nearest limit, status addition throws once the result leaves the int range, and threshold checks
 * clamp to inclusive bounds.
 */
#include "foundation/NumUtil.h"

#include "foundation/Decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(NumUtil, AddNumSaturatesInsteadOfWrapping) {
    struct Case {
        int64_t num;
        int64_t add;
        int64_t expected;
    };
    const std::vector<Case> cases = {
        {INT64_MAX, 1, INT64_MAX},
        {INT64_MAX, INT64_MAX, INT64_MAX},
        {INT64_MIN, -1, INT64_MIN},
        {INT64_MIN, INT64_MIN, INT64_MIN},
        {5, -7, -2},
        {INT64_MAX, INT64_MIN, -1},
        {INT64_MIN, 0, INT64_MIN},
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumUtil::AddNum(c.num, c.add), c.expected) << c.num << " + " << c.add;
}

TEST(NumUtil, AddStatusRaisesOutsideThirtyTwoBits) {
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    EXPECT_EQ(NumUtil::AddStatus(max - 1, 1, "hp"), max);
    EXPECT_EQ(NumUtil::AddStatus(min + 1, -1, "hp"), min);
    // The addend is widened before the subtraction, so it passes below the int minimum without
    // overflow and comes back to it. Only the sum matters: max plus min is -1, which fits.
    EXPECT_EQ(NumUtil::AddStatus(max, int64_t{min} - 1 + 1, "hp"), -1);
    EXPECT_THROW(NumUtil::AddStatus(max, 1, "hp"), DecimalOverflowError);
    EXPECT_THROW(NumUtil::AddStatus(min, -1, "hp"), DecimalOverflowError);
    // Cut down to an int, this addend would become -1 and slip through, so the range check has to
    // work on the 64-bit value.
    EXPECT_THROW(NumUtil::AddStatus(0, std::numeric_limits<int64_t>::max(), "hp"), DecimalOverflowError);
}

TEST(NumUtil, CheckThresholdClamps) {
    EXPECT_EQ(NumUtil::CheckThreshold(-1, 0, 10), 0);
    EXPECT_EQ(NumUtil::CheckThreshold(11, 0, 10), 10);
    EXPECT_EQ(NumUtil::CheckThreshold(10, 0, 10), 10);
    EXPECT_FLOAT_EQ(NumUtil::CheckThreshold(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(NumUtil::CheckThreshold(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(NumUtil::CheckThreshold(0.25f, 0.0f, 1.0f), 0.25f);
}

} // namespace
