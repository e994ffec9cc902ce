#pragma once

#include "data/tables/master/ShopCoinMasterData.h"
#include "model/items/BaseData.h"

#include <string>

// One entry of the coin shop: num units of a stackable item for a price in gold coins.
class ShopCoinData : public BaseData {
public:
    ShopCoinData(BaseDataAdapter* adapter, ShopCoinMasterData data);

    using BaseData::Copy;
    std::unique_ptr<BaseData> Copy(BaseDataAdapter*, int, int, int, int, int) const override {
        return nullptr;
    }
    void ResetItemId(int) override {}
    std::string GetBasePrices() const override { return std::to_string(mMasterData.price); }
    // The units one purchase gives, not the owned count.
    int64_t GetHaveNum() const override { return mMasterData.num; }
    int GetItemId() const override { return mMasterData.itemId; }
    int GetMasterId() const override { return mMasterData.id; }
    std::string GetItemName() const override;
    std::string GetDescription() const override;
    int GetIconId() const override { return mMasterData.itemId; }
    std::string GetMainSpec() const override;
    int GetSlotId() const override;

    const ShopCoinMasterData& GetMasterData() const { return mMasterData; }

private:
    ShopCoinMasterData mMasterData;
};
