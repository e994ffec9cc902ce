#pragma once

#include <array>

// The three materials of a power-up step: two elements chosen by the item-chip kind, then the special item.
class DefineNeedMaterialIdsForItemChip {
public:
    // A the item-chip kind outside the master data's range throws engine::ArgumentError.
    static std::array<int, 3> GetIds(int key, int specialMaterialId);
};
