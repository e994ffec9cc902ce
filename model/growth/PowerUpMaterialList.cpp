/*
 * Builds the lists of material ids and counts that a power-up or a creation uses up. Place pairs
 * three ids chosen beforehand with their counts, while Create reads the element counts from a
 * price string and adds the special item at the end.
 */
#include "model/growth/PowerUpMaterialList.h"

#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/StringUtil.h"
#include "model/growth/SpecialMaterialInfoForCreate.h"

#include <string>

std::vector<IdAndNumPair> PowerUpMaterialList::Place(const std::array<int, 3>& ids, int64_t mainNum,
                                                     int64_t subNum, int64_t specialNum, bool mainFirst) {
    // Zero counts are kept, so the entries always line up with ids.
    return {
        {ids[0], mainFirst ? mainNum : subNum},
        {ids[1], mainFirst ? subNum : mainNum},
        {ids[2], specialNum},
    };
}

std::vector<IdAndNumPair> PowerUpMaterialList::Create(std::string_view basePrices, int specialMaterialId,
                                                      int cls) {
    // The order matters: the position of a count in basePrices picks the element, so counts 0, 5,
    // 0 give one entry of 5 water.
    static constexpr std::array<int, 6> ELEMENTS{Define::DB_EX_ITEM_ID_FIRE,    Define::DB_EX_ITEM_ID_WATER,
                                                 Define::DB_EX_ITEM_ID_WIND,    Define::DB_EX_ITEM_ID_EARTH,
                                                 Define::DB_EX_ITEM_ID_THUNDER, Define::DB_EX_ITEM_ID_PLANT};
    const std::vector<int> counts = StringUtil::ParseNumsArrayStringToIntList(basePrices);
    std::vector<IdAndNumPair> list;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // This skip comes before the bounds check, so zeros past the sixth place are ignored and
        // only a positive count there throws.
        if (counts[i] <= 0) {
            continue;
        }
        if (i >= ELEMENTS.size()) {
            throw engine::GameError("creation cost with more than six elements: " + std::string(basePrices));
        }
        list.push_back({ELEMENTS[i], counts[i]});
    }
    list.push_back({specialMaterialId, SpecialMaterialInfoForCreate::GetNum(cls)});
    return list;
}
