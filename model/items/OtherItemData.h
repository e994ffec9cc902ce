#pragma once

#include "data/tables/player/ExpandableItemTransactionData.h"
#include "model/items/BaseData.h"

#include <memory>
#include <string>

// One kind of stackable item with its owned count. The record is the stock table's own (for the
// cached kind, the shared record of the item-count cache).
class OtherItemData : public BaseData {
public:
    OtherItemData(BaseDataAdapter* adapter, std::shared_ptr<ExpandableItemTransactionData> data);

    using BaseData::Copy;
    std::unique_ptr<BaseData> Copy(BaseDataAdapter*, int, int, int, int, int) const override {
        return nullptr;
    }
    void ResetItemId(int) override {}
    int64_t GetHaveNum() const override { return mTransactioData->GetNum(); }
    bool GetUseable() const override { return Master().useable; }
    int GetItemId() const override { return mTransactioData->itemId; }
    int GetMasterId() const override { return Master().id; }
    int GetItemKind() const override { return Master().kind; }
    std::string GetItemName() const override { return GetText(Master().nameId); }
    std::string GetDescription() const override { return GetText(Master().descriptionId); }
    int GetIconId() const override { return Master().id; }
    int GetSlotId() const override;

    const ExpandableItemTransactionData& GetTransactionData() const { return *mTransactioData; }

private:
    const ExpandableItemMasterData& Master() const { return *mTransactioData->masterData; }

    std::shared_ptr<ExpandableItemTransactionData> mTransactioData;
};
