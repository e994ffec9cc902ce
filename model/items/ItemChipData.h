#pragma once

#include "data/tables/player/ItemChipTransactionData.h"
#include "model/items/BaseData.h"

#include <string>

// One item chip, created or not: the item-chip table keeps a row for every chip of the master.
class ItemChipData : public BaseData {
public:
    ItemChipData(BaseDataAdapter* adapter, ItemChipTransactionData data);

    using BaseData::Copy;
    // Only the level is taken over; the copy reads as not created.
    std::unique_ptr<BaseData> Copy(BaseDataAdapter* adapter, int rareRank, int level, int levelLimit,
                                   int grade, int gradeValue) const override;
    void ResetItemId(int) override {}
    std::string GetBasePrices() const override { return Master().basePrices; }
    bool GetIsReleased() const override { return mTransactioData.releaseFlg; }
    std::optional<std::vector<IdAndNumPair>> GetPremiseItemChipIdAndLevels() const override;
    int GetItemId() const override { return mTransactioData.chipId; }
    int GetMasterId() const override { return mTransactioData.chipId; }
    int GetItemKind() const override { return Master().kind; }
    int GetItemClass() const override { return Master().cls; }
    int GetLevel() const override { return mTransactioData.level; }
    std::string GetItemName() const override {
        return RankedName(GetText(Master().nameId), 0, mTransactioData.level);
    }
    std::string GetDescription() const override { return GetText(Master().descriptionId); }
    int GetIconId() const override { return mTransactioData.chipId; }
    std::string GetMainSpec() const override;
    std::string GetPowerUpSpec() const override { return GetMainSpec(); }
    std::string GetOption1() const override;
    std::string GetOption2() const override;
    int GetSlotId() const override { return mTransactioData.slotId; }
    // Creation also needs every premise chip at its level; a created chip only levels up.
    using BaseData::IsPowerUpEnough;
    bool IsPowerUpEnough(std::vector<bool>* enoughFlgs) override;

    ItemChipTransactionData& GetTransactionData() { return mTransactioData; }
    const ItemChipTransactionData& GetTransactionData() const { return mTransactioData; }

private:
    const ItemChipMasterData& Master() const { return *mTransactioData.masterData; }

    ItemChipTransactionData mTransactioData;
};
