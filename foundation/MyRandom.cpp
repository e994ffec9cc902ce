/*
 * Draws integers through Get(x), which handles negative and zero ranges before reaching the
 * engine's source.
 */
#include "foundation/MyRandom.h"

#include "engine/core/GameError.h"
#include "engine/platform/Random.h"

int MyRandom::Get(int x) {
    if (x < 0) throw engine::ArgumentError("MyRandom#Get: negative range " + std::to_string(x));
    if (x == 0) return 0;
    return engine::Random::Range(0, x);
}

int MyRandom::Get() { return Get(100); }

// True for 0 to 49.
bool MyRandom::CoinToss() { return Get(100) < 50; }
