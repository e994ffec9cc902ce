#pragma once

#include "data/IdAndNumPair.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The material lists the power-up rules share.
class PowerUpMaterialList {
public:
    // Three entries in the order of ids. mainFirst puts the main count on the first element
    // (equipment kinds 1 to 5); otherwise the first element gets the sub count.
    static std::vector<IdAndNumPair> Place(const std::array<int, 3>& ids, int64_t mainNum, int64_t subNum,
                                           int64_t specialNum, bool mainFirst);
    // The element counts of basePrices (fire to plant) above 0, then the special item with the
    // creation count of the class. A positive count past the sixth throws engine::GameError.
    static std::vector<IdAndNumPair> Create(std::string_view basePrices, int specialMaterialId, int cls);
};
