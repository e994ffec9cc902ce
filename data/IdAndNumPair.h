#pragma once

#include <cstdint>

// An (id, count) pair: a material and its count, an option and its value, a drop.
struct IdAndNumPair {
    int mId = 0;
    int64_t mNum = 0;
};
