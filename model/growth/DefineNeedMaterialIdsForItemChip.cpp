/*
 * Maps item-chip kinds 1 to 4 onto two element pairs, two kinds per pair, and appends the caller's
 * special material unchanged.
 */
#include "model/growth/DefineNeedMaterialIdsForItemChip.h"

#include "engine/core/GameError.h"
#include "foundation/Define.h"

#include <string>

std::array<int, 3> DefineNeedMaterialIdsForItemChip::GetIds(int key, int specialMaterialId) {
    switch (key) {
    case 1:
    case 2:
        return {Define::DB_EX_ITEM_ID_WIND, Define::DB_EX_ITEM_ID_EARTH, specialMaterialId};
    case 3:
    case 4:
        return {Define::DB_EX_ITEM_ID_THUNDER, Define::DB_EX_ITEM_ID_PLANT, specialMaterialId};
    // There is no fallback pair, so a new kind 5 would throw until it gets a case.
    default:
        throw engine::ArgumentError("DefineNeedMaterialIdsForItemChip: no materials for the item-chip kind " +
                                    std::to_string(key));
    }
}
