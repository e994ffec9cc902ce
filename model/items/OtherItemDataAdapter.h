#pragma once

#include "model/items/BaseDataAdapter.h"

// Stackable items of master kind tab + 1 with a count above 0, by item id. Counts change through
// the stock only: every write does nothing, and adding or deleting is refused.
class OtherItemDataAdapter : public BaseDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

    void UpdateItemRank(BaseData&, int) override {}
    void UpdateItemLevel(BaseData&, int, int) override {}
    void UpdateItemGrade(BaseData&, int, int) override {}
    void UpdateItemOption(BaseData&, int, int, int) override {}
    void UpdateItemCustomize(BaseData&, int, int) override {}
    void UpdateItemLock(BaseData&, int) override {}
    void UpdateItemSlotId(BaseData&, int) override {}
    // Throws engine::GameError.
    bool AddItem(BaseData& item) override;
    // Throws engine::GameError.
    int DeleteItem(BaseData& item, int orgId) override;
    void ResetTransaction(BaseData&) override {}
    void Save(BaseData&) override {}
};
