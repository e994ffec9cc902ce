#pragma once

#include <array>

// The three materials of a power-up step: two elements chosen by the member class, then the special item.
class DefineNeedMaterialIdsForMember {
public:
    // A the member class outside the master data's range throws engine::ArgumentError.
    static std::array<int, 3> GetIds(int key, int specialMaterialId);
};
