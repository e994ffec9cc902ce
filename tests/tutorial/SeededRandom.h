#pragma once

#include <random>

#include "engine/platform/Random.h"

namespace tutorialtest {

// The fights draw hits, dodges and criticals all the time; a fixed sequence makes every run the
// same one.
class SeededRandom : public engine::RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(mEngine);
    }
    float Value() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(mEngine); }

private:
    std::mt19937 mEngine{20261227u};
};

} // namespace tutorialtest
