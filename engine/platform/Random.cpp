#include "engine/platform/Random.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <pthread.h>
#include <mutex>
#include <string>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>

namespace engine {
namespace {

// Bumped in the child of every fork, so a copy of the process never reuses its parent's bytes.
std::atomic<unsigned> sForkGeneration{0};

void CountFork() { sForkGeneration.fetch_add(1, std::memory_order_relaxed); }

// Every draw takes bytes of the cryptographic generator that no draw used before, and nothing is
// kept from which a later draw could be known, so draws cannot be predicted or replayed. The
// bytes are fetched in blocks: one fetch costs about as much for 4 bytes as for 512, and a fetch
// per draw would cost microseconds. A block is dropped in the child of a fork.
class DefaultRandom : public RandomSource {
public:
    DefaultRandom() {
        static const bool sRegistered = [] { return ::pthread_atfork(nullptr, nullptr, CountFork) == 0; }();
        (void)sRegistered;
    }
    DefaultRandom(const DefaultRandom&) = delete;
    DefaultRandom& operator=(const DefaultRandom&) = delete;
    ~DefaultRandom() override { OPENSSL_cleanse(mBlock.data(), mBlock.size()); }

    int Range(int minInclusive, int maxExclusive) override {
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        // Words at or above the largest multiple of span would favour the low values; draw again.
        const uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % span;
        uint64_t word = FreshWord();
        while (word >= limit) {
            word = FreshWord();
        }
        return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(word % span));
    }

    float Value() override {
        // 24 random bits fill a float's mantissa exactly, so the result is uniform and never 1.
        return static_cast<float>(FreshWord() >> 8) * (1.0f / 16777216.0f);
    }

private:
    uint32_t FreshWord() {
        const unsigned generation = sForkGeneration.load(std::memory_order_relaxed);
        if (mUsed + 4 > mBlock.size() || generation != mGeneration) {
            if (RAND_bytes(mBlock.data(), static_cast<int>(mBlock.size())) != 1) {
                mUsed = mBlock.size();
                throw GameError("the system random source failed: " + std::to_string(ERR_get_error()));
            }
            mUsed = 0;
            mGeneration = generation;
        }
        uint8_t* bytes = mBlock.data() + mUsed;
        const uint32_t word = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                              static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
        // A used word is wiped, so no copy of this memory holds a past draw.
        OPENSSL_cleanse(bytes, 4);
        mUsed += 4;
        return word;
    }

    std::array<uint8_t, 512> mBlock{};
    std::size_t mUsed = 512;
    unsigned mGeneration = 0;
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
