/*
 * Logs a missing-data message under the error's name, then throws it.
 */
#include "battle/rewards/RewardDataError.h"

#include "foundation/Log.h"

void RewardDataError::Raise(const std::string& what) {
    Log::E("RewardDataError: " + what);
    throw RewardDataError(what);
}
