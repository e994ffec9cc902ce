/*
 * Holds one equipment row by value and answers the item interface from it. Edits to the row stay
 * in memory until an adapter writes them to the table. Plain numbers come straight from the row,
 * while names and labels are built at each call. The random options are stored as text and parsed
 * on demand into mutable members, so even const getters may write, and sharing one object between
 * threads needs outside locking.
 */
#pragma once

#include "data/tables/player/EquipItemTransactionData.h"
#include "model/items/BaseData.h"

#include <string>
#include <vector>

// One owned piece of equipment.
class EquipItemData : public BaseData {
public:
    // Takes over the row; throws engine::ArgumentError when it carries no master data.
    EquipItemData(BaseDataAdapter* adapter, EquipItemTransactionData data);

    using BaseData::Copy;
    std::unique_ptr<BaseData> Copy(BaseDataAdapter* adapter, int rareRank, int level, int levelLimit,
                                   int grade, int gradeValue) const override;
    // Changes the held row only; the table is not touched.
    void ResetItemId(int newId) override { mTransactioData.id = newId; }
    std::optional<TextPair> GetInfoDetail1() const override;
    std::optional<TextPair> GetInfoDetail2() const override;
    // Option 1 is the fixed one from the master, so options 2 to 4 map to the random indexes 0 to
    // 2.
    std::optional<IdAndNumPair> GetRawOption2() const override { return RawOption(0); }
    std::optional<IdAndNumPair> GetRawOption3() const override { return RawOption(1); }
    std::optional<IdAndNumPair> GetRawOption4() const override { return RawOption(2); }
    std::string GetBasePrices() const override;
    int GetItemId() const override { return mTransactioData.id; }
    int GetMasterId() const override;
    int GetItemKind() const override;
    int GetItemClass() const override;
    int GetRareRank() const override { return mTransactioData.rank; }
    int GetLevel() const override { return mTransactioData.level; }
    int GetLevelLimit() const override { return mTransactioData.levelLimit; }
    int GetGrade() const override { return mTransactioData.grade; }
    int GetGradeValue() const override { return mTransactioData.gradeValue; }
    std::string GetItemName() const override;
    std::string GetItemNameForList() const override;
    std::string GetDescription() const override;
    int GetIconId() const override { return GetMasterId(); }
    std::string GetInfo1() const override;
    std::string GetInfo2() const override;
    std::string GetInfo3() const override;
    std::string GetInfo4() const override;
    int GetLockFlg() const override { return mTransactioData.lockFlg; }
    std::string GetMainSpec() const override;
    std::string GetSubSpec() const override;
    std::string GetPowerUpSpec() const override;
    std::string GetOption1() const override;
    std::string GetOption2() const override { return RandomOptionLabel(0); }
    std::string GetOption3() const override { return RandomOptionLabel(1); }
    std::string GetOption4() const override { return RandomOptionLabel(2); }
    // Define::NO_SLOT here means the piece is not worn.
    int GetSlotId() const override { return mTransactioData.partsId; }

    // Re-parses the random options when the row's option texts changed since the last call.
    void GetOption() const;

    // Writable access for the adapter. An edit made here neither reaches the table nor notifies
    // the character status by itself.
    EquipItemTransactionData& GetTransactionData() { return mTransactioData; }
    const EquipItemTransactionData& GetTransactionData() const { return mTransactioData; }

private:
    const EquipItemMasterData& Master() const;
    std::optional<IdAndNumPair> RawOption(std::size_t index) const;
    std::string RandomOptionLabel(std::size_t index) const;

    EquipItemTransactionData mTransactioData;
    // The texts from which the two lists below were parsed; GetOption compares them with the row.
    mutable std::string mOptionIds;
    mutable std::string mOptionValues;
    mutable std::vector<int> mOptionIdList;
    mutable std::vector<int> mOptionValueList;
    // Makes the first call parse even when the row's texts are empty and so equal the fresh cache.
    mutable bool mIsOptionParsed = false;
};
