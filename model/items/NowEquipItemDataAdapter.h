#pragma once

#include "data/tables/player/EquipItemTransactionData.h"
#include "model/items/EquipItemDataAdapter.h"

// The worn equipment as six places, place k-1 for equipment kind k; nullptr where nothing of the
// kind is worn. The tab and the exclusions do not apply.
class NowEquipItemDataAdapter : public EquipItemDataAdapter {
public:
    static constexpr int PLACE_NUM = 6;
    // Whether a worn row can be worn: it has its master row and a kind of 1 to PLACE_NUM. A damaged
    // row must not stop the game from starting: whoever reads the worn rows logs it and skips it.
    static bool IsWearable(const EquipItemTransactionData& row);
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;
};
