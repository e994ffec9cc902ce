/*
 * Picks two element materials from an equipment kind of 1 to 6 and puts the caller's special
 * material in the third slot. The pairs form a ring in which each element serves two kinds.
 */
#include "model/growth/DefineNeedMaterialIdsForEquipItem.h"

#include "engine/core/GameError.h"
#include "foundation/Define.h"

#include <string>

std::array<int, 3> DefineNeedMaterialIdsForEquipItem::GetIds(int key, int specialMaterialId) {
    switch (key) {
    case 1:
        return {Define::DB_EX_ITEM_ID_FIRE, Define::DB_EX_ITEM_ID_WATER, specialMaterialId};
    case 2:
        return {Define::DB_EX_ITEM_ID_WATER, Define::DB_EX_ITEM_ID_WIND, specialMaterialId};
    case 3:
        return {Define::DB_EX_ITEM_ID_WIND, Define::DB_EX_ITEM_ID_EARTH, specialMaterialId};
    case 4:
        return {Define::DB_EX_ITEM_ID_EARTH, Define::DB_EX_ITEM_ID_THUNDER, specialMaterialId};
    case 5:
        return {Define::DB_EX_ITEM_ID_THUNDER, Define::DB_EX_ITEM_ID_PLANT, specialMaterialId};
    // Closes the ring but lists fire first, unlike the pattern of the cases above; slot order is
    // part of the result.
    case 6:
        return {Define::DB_EX_ITEM_ID_FIRE, Define::DB_EX_ITEM_ID_PLANT, specialMaterialId};
    // Kinds such as 0 or 7 end here, while the special id is passed through unchecked.
    default:
        throw engine::ArgumentError(
            "DefineNeedMaterialIdsForEquipItem: no materials for the equipment kind " + std::to_string(key));
    }
}
