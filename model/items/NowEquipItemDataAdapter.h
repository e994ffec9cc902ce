#pragma once

#include "model/items/EquipItemDataAdapter.h"

// The worn equipment as six places, place k-1 for equipment kind k; nullptr where nothing of the
// kind is worn. The tab and the exclusions do not apply.
class NowEquipItemDataAdapter : public EquipItemDataAdapter {
public:
    static constexpr int PLACE_NUM = 6;
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;
};
