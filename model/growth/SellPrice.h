#pragma once

#include <cstdint>

#include "foundation/Decimal.h"

// Sales pay element materials: one base count of an item's six turns into the count of that
// material the sale gives, grown with the item's rank, level, limit breaks and grade.
class SellPrice {
public:
    // coef is 1 for a sale from a menu and 0.5 for the battle's automatic sale.
    static int64_t Get(int basePrice, int rank, int level, int levelLimit, int gradeValue,
                       const Decimal& coef);
};
