#pragma once

#include <array>

// The three materials of a power-up step: two elements chosen by the equipment kind, then the special item.
class DefineNeedMaterialIdsForEquipItem {
public:
    // A the equipment kind outside the master data's range throws engine::ArgumentError.
    static std::array<int, 3> GetIds(int key, int specialMaterialId);
};
