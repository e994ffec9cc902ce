/*
 * Checks that a new StageInfo holds zeros and that HasOverImage needs an id above zero, so -3
 * gives false.
 */
#include "model/StageInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(StageInfo, StartsEmptyAndDrawsTheIconOnlyForAPositiveId) {
    StageInfo info;
    EXPECT_EQ(info.mId, 0);
    EXPECT_EQ(info.mImageId, 0);
    EXPECT_EQ(info.mOverImageId, 0);
    EXPECT_FALSE(info.HasOverImage());
    info.mOverImageId = -3;
    EXPECT_FALSE(info.HasOverImage());
    info.mOverImageId = 12;
    EXPECT_TRUE(info.HasOverImage());
}

} // namespace
