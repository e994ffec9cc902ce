/*
 * Maps skill-chip kinds 1 to 4 to an element pair followed by the caller's special material; kinds
 * 1 and 2 have their own pairs.
 */
#include "model/growth/DefineNeedMaterialIdsForSkillChip.h"

#include "engine/core/GameError.h"
#include "foundation/Define.h"

#include <string>

std::array<int, 3> DefineNeedMaterialIdsForSkillChip::GetIds(int key, int specialMaterialId) {
    switch (key) {
    case 1:
        return {Define::DB_EX_ITEM_ID_EARTH, Define::DB_EX_ITEM_ID_PLANT, specialMaterialId};
    case 2:
        return {Define::DB_EX_ITEM_ID_WIND, Define::DB_EX_ITEM_ID_THUNDER, specialMaterialId};
    // Kind 3 falls through to kind 4 on purpose, so both cost thunder and plant.
    case 3:
    case 4:
        return {Define::DB_EX_ITEM_ID_THUNDER, Define::DB_EX_ITEM_ID_PLANT, specialMaterialId};
    default:
        throw engine::ArgumentError(
            "DefineNeedMaterialIdsForSkillChip: no materials for the skill-chip kind " + std::to_string(key));
    }
}
