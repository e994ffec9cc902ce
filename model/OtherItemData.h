/*
 * Presents a stock record through the BaseData interface that the item screens share. Counts and
 * the item id come from the record itself, while kind, texts, icon and usability come from the
 * master row attached to it. Properties that a stackable item does not have, such as level, grade
 * or options, answer 0 or an empty string. The getters follow both pointers without a check, so
 * the record and its masterData must be set before any of them is called.
 */
#pragma once

#include "data/tables/ExpandableItemTransactionData.h"
#include "model/BaseData.h"

#include <memory>
#include <string>

// One kind of stackable item with its owned count. The record is the stock table's own (for the
// cached kind, the shared record of the item-count cache).
class OtherItemData : public BaseData {
public:
    OtherItemData(BaseDataAdapter* adapter, std::shared_ptr<ExpandableItemTransactionData> data);

    using BaseData::Copy;
    // This form makes no copy and gives nullptr, so a caller holding a BaseData must test the
    // result. The using line above keeps the base class's other Copy overloads visible, which this
    // override would otherwise hide.
    std::unique_ptr<BaseData> Copy(BaseDataAdapter*, int, int, int, int, int) const override { return nullptr; }
    void ResetItemId(int) override {}
    std::string GetBasePrices() const override { return std::string(); }
    // Read from the shared record at each call, so a change made to that record shows here at
    // once.
    int64_t GetHaveNum() const override { return mTransactioData->GetNum(); }
    bool GetUseable() const override { return Master().useable; }
    int GetItemId() const override { return mTransactioData->itemId; }
    int GetMasterId() const override { return Master().id; }
    int GetItemKind() const override { return Master().kind; }
    int GetItemClass() const override { return 0; }
    int GetRareRank() const override { return 0; }
    int GetLevel() const override { return 0; }
    int GetLevelLimit() const override { return 0; }
    int GetGrade() const override { return 0; }
    int GetGradeValue() const override { return 0; }
    std::string GetItemName() const override { return GetText(Master().nameId); }
    std::string GetDescription() const override { return GetText(Master().descriptionId); }
    // The icon is numbered by the master id, the same number GetMasterId gives.
    int GetIconId() const override { return Master().id; }
    std::string GetInfo1() const override { return std::string(); }
    std::string GetInfo2() const override { return std::string(); }
    std::string GetInfo3() const override { return std::string(); }
    std::string GetInfo4() const override { return std::string(); }
    int GetLockFlg() const override { return 0; }
    std::string GetMainSpec() const override { return std::string(); }
    std::string GetSubSpec() const override { return std::string(); }
    std::string GetPowerUpSpec() const override { return std::string(); }
    std::string GetOption1() const override { return std::string(); }
    std::string GetOption2() const override { return std::string(); }
    std::string GetOption3() const override { return std::string(); }
    std::string GetOption4() const override { return std::string(); }
    int GetSlotId() const override;

    const ExpandableItemTransactionData& GetTransactionData() const { return *mTransactioData; }

private:
    const ExpandableItemMasterData& Master() const { return *mTransactioData->masterData; }

    // Shared ownership keeps the record alive for as long as this object exists.
    std::shared_ptr<ExpandableItemTransactionData> mTransactioData;
};
