#pragma once

#include <cstdint>

class NumUtil {
public:
    // min below min, max above max, else value.
    static float CheckThreshold(float value, float min, float max);
    static int CheckThreshold(int value, int min, int max);

    // num + add, held at the 64-bit limits instead of wrapping.
    static int64_t AddNum(int64_t num, int64_t add);
};
