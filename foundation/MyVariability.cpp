/*
 * Scales a random percentage by the seed and adds it; the int forms run the float calculation and
 * round up.
 */
#include "foundation/MyVariability.h"

#include <cmath>
#include <limits>

#include "engine/core/GameError.h"
#include "foundation/MyRandom.h"

namespace {

// The ceiling as an int, held at the int limits so a huge seed cannot overflow the conversion.
int CeilToInt(float value) {
    float c = std::ceil(value);
    if (std::isnan(c)) return 0;
    // This float is exactly 2 to the 31st, the first value too large for an int.
    if (c >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (c < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(c);
}

} // namespace

float MyVariability::Get(float seed, int stack, int percent) {
    if (stack < 1) throw engine::ArgumentError("MyVariability#Get: stack must be at least 1");
    float sum = 0.0f;
    for (int i = 0; i < stack; ++i) {
        // With percent 20 the draw is 0 to 40, shifted to -20 to 20.
        sum += static_cast<float>(MyRandom::Get(2 * percent + 1) - percent);
    }
    float rate = sum / static_cast<float>(stack);
    rate = rate / 100.0f;
    float jitter = rate * seed;
    return seed + jitter;
}

// Seed 100 with draws 10 and -5 has a mean of 2.5 percent, giving 102.5 and then 103.
int MyVariability::Get(int seed, int percent) { return CeilToInt(Get(static_cast<float>(seed), 2, percent)); }

float MyVariability::Get(float seed) { return Get(seed, 2, 20); }

int MyVariability::Get(int seed) { return CeilToInt(Get(static_cast<float>(seed))); }
