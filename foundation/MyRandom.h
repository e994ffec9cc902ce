#pragma once

// Uniform integer draws. Each goes through the engine's random source, which by default takes
// fresh bytes of the system's cryptographic source for every draw and which tests replace with a
// script.
class MyRandom {
public:
    // Uniform in 0 to x − 1; 0 without a draw when x is 0. A negative x throws engine::ArgumentError.
    static int Get(int x);
    static int Get();
    // Get(100) below 50.
    static bool CoinToss();
};
