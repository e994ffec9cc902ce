#pragma once

// The tutorial's progress as the preferences hold it: one flag per step, true while the step is
// pending, and the flag of a step whose action is done but whose reward is not booked yet. A step
// flag only ever goes from true to false. Setters change memory only; whoever changes a flag calls
// UserData::Save before its operation ends.
class TutorialFlags {
public:
    static constexpr int FIRST_STEP = 1;
    static constexpr int LAST_STEP = 5;
    // No step pending.
    static constexpr int NO_STEP = 0;

    // Throws engine::ArgumentError outside FIRST_STEP..LAST_STEP.
    static bool IsPending(int step);
    static void SetDone(int step);

    // The lowest pending step at or above `from`, or NO_STEP; the flags are asked in that order.
    static int FirstPendingStep(int from = FIRST_STEP);
    static bool IsAllDone() { return FirstPendingStep() == NO_STEP; }
};
