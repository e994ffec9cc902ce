#pragma once

#include "model/items/ItemChipDataAdapter.h"

// The item chips of the master, each over a fresh uncreated row at level 0. Excluded by master id.
class ItemChipMasterDataAdapter : public ItemChipDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;
};
