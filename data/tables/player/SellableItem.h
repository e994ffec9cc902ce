#pragma once

#include <string>

// The columns of an owned item that its sell price needs.
struct SellableItem {
    int rank = 0;
    int level = 0;
    int levelLimit = 0;
    int gradeValue = 0;
    // "."-separated base prices, one per element material.
    std::string basePrices;
};
