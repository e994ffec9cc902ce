#include "foundation/NumUtil.h"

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

TEST(NumUtil, CheckThresholdClamps) {
    EXPECT_EQ(NumUtil::CheckThreshold(-1, 0, 10), 0);
    EXPECT_EQ(NumUtil::CheckThreshold(11, 0, 10), 10);
    EXPECT_EQ(NumUtil::CheckThreshold(10, 0, 10), 10);
    EXPECT_FLOAT_EQ(NumUtil::CheckThreshold(1.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(NumUtil::CheckThreshold(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(NumUtil::CheckThreshold(0.25f, 0.0f, 1.0f), 0.25f);
}

} // namespace
