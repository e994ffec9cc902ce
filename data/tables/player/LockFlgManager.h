/*
 * Packs six independent locks into one int, so a row needs a single lockFlg column. Each lock has
 * the same four operations on its own mask: OR sets the bit, AND with the complement clears it,
 * XOR flips it, and the test goes through IsLock. OwnedItemTransactionTable binds ITEM_LOCK in its
 * sell-all, so that bit alone keeps an unplaced row from being deleted; the other five have no
 * effect there.
 */
#pragma once

// Names for the bits of an owned item's lockFlg column. The operations change a flag value in
// place; writing the row is the caller's.
class LockFlgManager {
public:
    // Distinct powers of two, so locks add up without clashing: item and option 2 locked is 1 + 4
    // = 5. The sums are stored in rows, so a changed value would misread saved locks.
    static constexpr int ITEM_LOCK = 1;
    static constexpr int OP1_LOCK = 2;
    static constexpr int OP2_LOCK = 4;
    static constexpr int OP3_LOCK = 8;
    static constexpr int CUSTOMIZE1_LOCK = 16;
    static constexpr int CUSTOMIZE2_LOCK = 32;

    // A mask of several bits gives true if at least one is set: IsLock(4, 6) is 4 > 0.
    static constexpr bool IsLock(int flg, int mask) { return (flg & mask) > 0; }

    static constexpr void LockItem(int& flg) { flg |= ITEM_LOCK; }
    static constexpr void UnlockItem(int& flg) { flg &= ~ITEM_LOCK; }
    static constexpr void ToggleLockItem(int& flg) { flg ^= ITEM_LOCK; }
    static constexpr bool IsLockItem(int flg) { return IsLock(flg, ITEM_LOCK); }

    static constexpr void LockOption1(int& flg) { flg |= OP1_LOCK; }
    static constexpr void UnlockOption1(int& flg) { flg &= ~OP1_LOCK; }
    static constexpr void ToggleLockOption1(int& flg) { flg ^= OP1_LOCK; }
    static constexpr bool IsLockOption1(int flg) { return IsLock(flg, OP1_LOCK); }

    static constexpr void LockOption2(int& flg) { flg |= OP2_LOCK; }
    static constexpr void UnlockOption2(int& flg) { flg &= ~OP2_LOCK; }
    static constexpr void ToggleLockOption2(int& flg) { flg ^= OP2_LOCK; }
    static constexpr bool IsLockOption2(int flg) { return IsLock(flg, OP2_LOCK); }

    static constexpr void LockOption3(int& flg) { flg |= OP3_LOCK; }
    static constexpr void UnlockOption3(int& flg) { flg &= ~OP3_LOCK; }
    static constexpr void ToggleLockOption3(int& flg) { flg ^= OP3_LOCK; }
    static constexpr bool IsLockOption3(int flg) { return IsLock(flg, OP3_LOCK); }

    static constexpr void LockCustomize1(int& flg) { flg |= CUSTOMIZE1_LOCK; }
    static constexpr void UnlockCustomize1(int& flg) { flg &= ~CUSTOMIZE1_LOCK; }
    static constexpr void ToggleLockCustomize1(int& flg) { flg ^= CUSTOMIZE1_LOCK; }
    static constexpr bool IsLockCustomize1(int flg) { return IsLock(flg, CUSTOMIZE1_LOCK); }

    static constexpr void LockCustomize2(int& flg) { flg |= CUSTOMIZE2_LOCK; }
    static constexpr void UnlockCustomize2(int& flg) { flg &= ~CUSTOMIZE2_LOCK; }
    static constexpr void ToggleLockCustomize2(int& flg) { flg ^= CUSTOMIZE2_LOCK; }
    static constexpr bool IsLockCustomize2(int flg) { return IsLock(flg, CUSTOMIZE2_LOCK); }
};
