#pragma once

#include <cstdint>
#include <string_view>

class NumUtil {
public:
    // min below min, max above max, else value.
    static float CheckThreshold(float value, float min, float max);
    static int CheckThreshold(int value, int min, int max);

    // num + add, held at the 64-bit limits instead of wrapping.
    static int64_t AddNum(int64_t num, int64_t add);

    // The one rule for sums into a 32-bit status field: a + b, or DecimalOverflowError naming
    // `field` when the sum leaves the 32-bit range (the caller's field is then left unchanged).
    static int AddStatus(int a, int64_t b, std::string_view field);
};
