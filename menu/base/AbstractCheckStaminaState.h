#pragma once

#include <cstdint>

#include "foundation/DateTime.h"

// Whether stamina is infinite in the current play scene. The rule is picked, and the item stock
// sampled, once when the scene starts (CheckStaminaInfinity); a change of either counts from the
// next scene start.
class AbstractCheckStaminaState {
public:
    virtual ~AbstractCheckStaminaState() = default;
    virtual void CheckStaminaInfinity() = 0;
    virtual bool IsStaminaInfinity() const = 0;
};

// Infinite only while the infinite-stamina item is owned.
class NormalCheckStaminaState : public AbstractCheckStaminaState {
public:
    void CheckStaminaInfinity() override;
    bool IsStaminaInfinity() const override { return mIsStaminaInfinity; }

private:
    bool mIsStaminaInfinity = false;
};

// The first days after the tutorial: infinite until three days after the tutorial's end on the
// game clock (compared at every call), and whenever the normal rule says so.
class StartDashCheckStaminaState : public NormalCheckStaminaState {
public:
    static constexpr int START_DASH_DAYS = 3;

    void CheckStaminaInfinity() override;
    bool IsStaminaInfinity() const override;

    // Whether the start-dash rule applies now: the tutorial is unfinished, or its end plus three
    // days is still strictly later than the game clock's now.
    static bool InDays();

private:
    DateTime mLimitDateTime = DateTime::MinValue;
    bool mHasLimit = false;
};

// The player's owned count of a stackable item (0 without a stock row).
int64_t HaveItemNum(int itemId);
