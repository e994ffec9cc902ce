#pragma once

#include "model/items/ItemChipDataAdapter.h"

// The created item chips only (the item-slot setting).
class ItemChipAlreadyCreatedDataAdapter : public ItemChipDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override {
        return ListOwnedRows(kind, true);
    }
};
