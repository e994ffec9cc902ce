#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/GameError.h"

namespace engine {

// A source of the game's uniform draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [minInclusive, maxExclusive); only called with minInclusive < maxExclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform in [0, 1).
    virtual float Value() = 0;
};

// A draw was asked of a ScriptedRandom that has no value queued for it, or the queued value does
// not fit the asked range: the test's script and the code under test disagree.
class RandomScriptError : public GameError {
public:
    explicit RandomScriptError(const std::string& what) : GameError(what) {}
};

// Test source: hands out queued values in order. Range takes the next queued integer, Value the
// next queued float; each must lie in the asked range.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> ranges);

    ScriptedRandom& Push(int value);
    ScriptedRandom& PushValue(float value);
    bool IsExhausted() const;
    std::size_t RemainingRanges() const { return mRanges.size(); }
    std::size_t RemainingValues() const { return mValues.size(); }

    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;

private:
    std::deque<int> mRanges;
    std::deque<float> mValues;
};

// The game's uniform draws, through the current source (by default fresh bytes of the system's
// cryptographic random source for each draw).
class Random {
public:
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty, without a draw.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    static float Value();

    // Installs `source` (nullptr: a fresh default source). Returns the source that was in use.
    static std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source);
    // Installs a ScriptedRandom and returns it for queuing; valid until the source is replaced.
    static ScriptedRandom& UseScripted();
    static void UseDefaultSource();

    // `count` cryptographically strong random bytes. Throws engine::GameError if the system's
    // random source fails.
    static std::vector<uint8_t> RandomBytes(std::size_t count);
};

} // namespace engine
