/*
 * Maps step numbers 1 to 5 onto five separate preference flags and searches them in ascending
 * order. Reading and clearing both go through the same range check, so a wrong step throws instead
 * of touching a flag.
 */
#include "tutorial/TutorialFlags.h"

#include <string>

#include "data/save/UserData.h"
#include "engine/core/GameError.h"

namespace {

void CheckStep(int step) {
    if (step < TutorialFlags::FIRST_STEP || step > TutorialFlags::LAST_STEP)
        throw engine::ArgumentError("TutorialFlags: no tutorial step " + std::to_string(step));
}

} // namespace

bool TutorialFlags::IsPending(int step) {
    CheckStep(step);
    switch (step) {
    case 1:
        return UserData::Tutorial1();
    case 2:
        return UserData::Tutorial2();
    case 3:
        return UserData::Tutorial3();
    case 4:
        return UserData::Tutorial4();
    // After the range check only step 5 can get here.
    default:
        return UserData::Tutorial5();
    }
}

void TutorialFlags::SetDone(int step) {
    CheckStep(step);
    switch (step) {
    case 1:
        UserData::SetTutorial1(false);
        break;
    case 2:
        UserData::SetTutorial2(false);
        break;
    case 3:
        UserData::SetTutorial3(false);
        break;
    case 4:
        UserData::SetTutorial4(false);
        break;
    default:
        UserData::SetTutorial5(false);
        break;
    }
}

// A start below 1 is raised to 1. A start above 5 skips the loop and gives NO_STEP without
// throwing, so a caller may pass the step after the last.
int TutorialFlags::FirstPendingStep(int from) {
    for (int step = from < FIRST_STEP ? FIRST_STEP : from; step <= LAST_STEP; ++step) {
        if (IsPending(step)) return step;
    }
    return NO_STEP;
}
