/*
 * Limits values to a range and adds integers without wrapping, either throwing or stopping at the
 * limit.
 */
#include "foundation/NumUtil.h"

#include <limits>
#include <string>

#include "foundation/Decimal.h"

// A NaN fails both comparisons and is returned unchanged.
float NumUtil::CheckThreshold(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int NumUtil::CheckThreshold(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int NumUtil::AddStatus(int a, int64_t b, std::string_view field) {
    int64_t sum;
    // The 64-bit overflow test comes first, since the range tests need a valid sum.
    if (__builtin_add_overflow(static_cast<int64_t>(a), b, &sum) || sum < std::numeric_limits<int>::min() ||
        sum > std::numeric_limits<int>::max()) {
        throw DecimalOverflowError("status " + std::string(field) + " would leave the 32-bit range");
    }
    return static_cast<int>(sum);
}

int64_t NumUtil::AddNum(int64_t num, int64_t add) {
    int64_t sum;
    if (!__builtin_add_overflow(num, add, &sum)) return sum;
    // Overflow needs operands of the same sign, so the sign of add tells which limit was passed.
    return add > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
