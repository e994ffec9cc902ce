#include "engine/platform/Random.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <random>
#include <string>

#include <openssl/err.h>
#include <openssl/rand.h>

namespace engine {
namespace {

class DefaultRandom : public RandomSource {
public:
    DefaultRandom() {
        std::array<uint8_t, 32> bytes{};
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
            throw GameError("the system random source failed to seed the game's draws");
        }
        std::array<uint32_t, 8> words{};
        for (std::size_t i = 0; i < words.size(); ++i) {
            words[i] = static_cast<uint32_t>(bytes[4 * i]) | static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
                       static_cast<uint32_t>(bytes[4 * i + 2]) << 16 |
                       static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
        }
        std::seed_seq seq(words.begin(), words.end());
        mEngine.seed(seq);
    }

    int Range(int minInclusive, int maxExclusive) override {
        std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
        return static_cast<int>(dist(mEngine));
    }

    float Value() override {
        // 24 random bits fill a float's mantissa exactly, so the result is uniform and never 1.
        return static_cast<float>(mEngine() >> 40) * (1.0f / 16777216.0f);
    }

private:
    std::mt19937_64 mEngine;
};

struct State {
    std::mutex mutex;
    std::unique_ptr<RandomSource> source;
};

State& GetState() {
    static State state;
    return state;
}

RandomSource& CurrentLocked(State& s) {
    if (!s.source) s.source = std::make_unique<DefaultRandom>();
    return *s.source;
}

std::string RangeText(int minInclusive, int maxExclusive) {
    return "Range(" + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")";
}

} // namespace

ScriptedRandom::ScriptedRandom(std::vector<int> ranges) : mRanges(ranges.begin(), ranges.end()) {}

ScriptedRandom& ScriptedRandom::Push(int value) {
    mRanges.push_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::PushValue(float value) {
    mValues.push_back(value);
    return *this;
}

bool ScriptedRandom::IsExhausted() const { return mRanges.empty() && mValues.empty(); }

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (mRanges.empty()) {
        throw RandomScriptError(RangeText(minInclusive, maxExclusive) + " drawn with no scripted value left");
    }
    int value = mRanges.front();
    if (value < minInclusive || value >= maxExclusive) {
        throw RandomScriptError("scripted value " + std::to_string(value) + " does not fit " +
                                RangeText(minInclusive, maxExclusive));
    }
    mRanges.pop_front();
    return value;
}

float ScriptedRandom::Value() {
    if (mValues.empty()) throw RandomScriptError("Value() drawn with no scripted value left");
    float value = mValues.front();
    if (!(value >= 0.0f && value < 1.0f)) {
        throw RandomScriptError("scripted value " + std::to_string(value) + " does not fit Value()");
    }
    mValues.pop_front();
    return value;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return CurrentLocked(s).Range(minInclusive, maxExclusive);
}

float Random::Value() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return CurrentLocked(s).Value();
}

std::unique_ptr<RandomSource> Random::SetSource(std::unique_ptr<RandomSource> source) {
    if (!source) source = std::make_unique<DefaultRandom>();
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    std::swap(s.source, source);
    return source;
}

ScriptedRandom& Random::UseScripted() {
    auto scripted = std::make_unique<ScriptedRandom>();
    ScriptedRandom& ref = *scripted;
    SetSource(std::move(scripted));
    return ref;
}

void Random::UseDefaultSource() { SetSource(nullptr); }

std::vector<uint8_t> Random::RandomBytes(std::size_t count) {
    std::vector<uint8_t> bytes(count);
    std::size_t done = 0;
    // RAND_bytes takes an int length; large requests go in pieces.
    while (done < count) {
        std::size_t piece = std::min<std::size_t>(count - done, 1u << 30);
        if (RAND_bytes(bytes.data() + done, static_cast<int>(piece)) != 1) {
            throw GameError("the system random source failed: " + std::to_string(ERR_get_error()));
        }
        done += piece;
    }
    return bytes;
}

} // namespace engine
