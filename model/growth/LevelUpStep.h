#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

#include <array>
#include <functional>

// The level-up and rank-up rules of equipment, members and skill chips differ only in how the
// material ids are chosen and where the main count goes.
class LevelUpStep {
public:
    using IdsOf = std::function<std::array<int, 3>(const BaseData& data, int specialMaterialId)>;

    // A level-up below the cap, otherwise a limit break; always a step.
    static std::shared_ptr<NextLevelSpecInfo> LevelUp(const BaseData& data, const IdsOf& ids, bool mainFirst);
    // Nothing at the top rank.
    static std::shared_ptr<NextLevelSpecInfo> RankUp(const BaseData& data, const IdsOf& ids, bool mainFirst);

    static std::array<int, 3> EquipIds(const BaseData& data, int specialMaterialId);
    static bool EquipMainFirst(const BaseData& data);
    static std::array<int, 3> MemberIds(const BaseData& data, int specialMaterialId);
    static std::array<int, 3> SkillChipIds(const BaseData& data, int specialMaterialId);
};
