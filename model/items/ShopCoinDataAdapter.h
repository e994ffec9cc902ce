#pragma once

#include "model/items/BaseDataAdapter.h"

// The coin-shop entries in the master's order, without the big bag once ten are owned and
// without the auto-sell item once it is owned. AddItem is the purchase: the units go to the stock.
class ShopCoinDataAdapter : public BaseDataAdapter {
public:
    // Owned big bags from which the shop stops offering more.
    static constexpr int64_t BIG_BAG_SHOWN_BELOW = 10;

    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

    void UpdateItemRank(BaseData&, int) override {}
    void UpdateItemLevel(BaseData&, int, int) override {}
    void UpdateItemGrade(BaseData&, int, int) override {}
    void UpdateItemOption(BaseData&, int, int, int) override {}
    void UpdateItemCustomize(BaseData&, int, int) override {}
    void UpdateItemLock(BaseData&, int) override {}
    void UpdateItemSlotId(BaseData&, int) override {}
    // Paying the price is the shop screen's own step.
    bool AddItem(BaseData& item) override;
    int DeleteItem(BaseData&, int) override { return 0; }
    void ResetTransaction(BaseData&) override {}
    void Save(BaseData&) override {}
};
