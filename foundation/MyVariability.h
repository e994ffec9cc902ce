#pragma once

// A base value jittered by up to ±percent of itself. The jitter is the mean of `stack` uniform
// draws, so small changes are likelier than large ones.
class MyVariability {
public:
    // seed + s ÷ stack ÷ 100 × seed in single precision, in exactly that order, where s sums the
    // draws Get(2 × percent + 1) − percent. stack must be at least 1.
    static float Get(float seed, int stack, int percent);
    // Ceiling of Get(seed, 2, percent).
    static int Get(int seed, int percent);
    // Get(seed, 2, 20).
    static float Get(float seed);
    // Ceiling of Get(float(seed)).
    static int Get(int seed);
};
