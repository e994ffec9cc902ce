#pragma once

#include <string>

#include "engine/core/GameError.h"

// A row the rewards cannot do without is missing from the player's or the shipped data. The
// message is also written to the log before the throw, since the frame loop may swallow it.
class RewardDataError : public engine::GameError {
public:
    explicit RewardDataError(const std::string& what) : engine::GameError(what) {}

    [[noreturn]] static void Raise(const std::string& what);
};
