#include "foundation/NumUtil.h"

#include <limits>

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

int64_t NumUtil::AddNum(int64_t num, int64_t add) {
    int64_t sum;
    if (!__builtin_add_overflow(num, add, &sum)) return sum;
    return add > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
