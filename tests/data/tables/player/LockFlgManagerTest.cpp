/*
 * Checks the helpers that lock, unlock, toggle and test single bits of an int. One table pairs
 * each mask with its four functions, and one loop runs them all from several starting values, so a
 * function wired to the wrong bit shows up.
 */
#include "data/tables/player/LockFlgManager.h"

#include <gtest/gtest.h>

namespace {

using L = LockFlgManager;

struct Bit {
    const char* name;
    int mask;
    void (*lock)(int&);
    void (*unlock)(int&);
    void (*toggle)(int&);
    bool (*test)(int);
};

// The masks are the six powers of two from 1 to 32, which together make 63. Another bit needs a
// row here and wider starting values below.
const Bit BITS[] = {
    {"item", 1, L::LockItem, L::UnlockItem, L::ToggleLockItem, L::IsLockItem},
    {"option1", 2, L::LockOption1, L::UnlockOption1, L::ToggleLockOption1, L::IsLockOption1},
    {"option2", 4, L::LockOption2, L::UnlockOption2, L::ToggleLockOption2, L::IsLockOption2},
    {"option3", 8, L::LockOption3, L::UnlockOption3, L::ToggleLockOption3, L::IsLockOption3},
    {"customize1", 16, L::LockCustomize1, L::UnlockCustomize1, L::ToggleLockCustomize1, L::IsLockCustomize1},
    {"customize2", 32, L::LockCustomize2, L::UnlockCustomize2, L::ToggleLockCustomize2, L::IsLockCustomize2},
};

TEST(LockFlgManagerTest, EachOperationTouchesOnlyItsOwnBit) {
    for (const Bit& bit : BITS) {
        SCOPED_TRACE(bit.name);
        // Covers no bits, all bits, all but the own bit, and the own bit alone.
        for (int start : {0, 63, 62 & ~bit.mask, 63 & ~bit.mask, bit.mask}) {
            int others = start & ~bit.mask;

            int flg = start;
            bit.lock(flg);
            EXPECT_EQ(flg, others | bit.mask);
            EXPECT_TRUE(bit.test(flg));
            EXPECT_TRUE(L::IsLock(flg, bit.mask));
            // Locking twice must change nothing, which an addition or a toggle would fail.
            bit.lock(flg);
            EXPECT_EQ(flg, others | bit.mask);

            bit.unlock(flg);
            EXPECT_EQ(flg, others);
            EXPECT_FALSE(bit.test(flg));
            bit.unlock(flg);
            EXPECT_EQ(flg, others);

            flg = start;
            bit.toggle(flg);
            EXPECT_EQ(flg, start ^ bit.mask);
            bit.toggle(flg);
            EXPECT_EQ(flg, start);
        }
    }
}

TEST(LockFlgManagerTest, TestsReadTheNamedBit) {
    EXPECT_FALSE(L::IsLockItem(62));
    EXPECT_TRUE(L::IsLockItem(1));
    EXPECT_TRUE(L::IsLockCustomize2(32));
    EXPECT_FALSE(L::IsLockCustomize2(31));
    // One shared bit is enough: 48 & 17 is 16, so the test is true although bit 1 is clear.
    EXPECT_TRUE(L::IsLock(48, 16 | 1));
    EXPECT_FALSE(L::IsLock(0, 63));
}

} // namespace
