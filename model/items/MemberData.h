/*
 * Holds one member as a transaction row plus its master, and answers the list and growth screens
 * from the two. Growth, lock and slot come from the row; class, prices and texts come from the
 * master. Setters here touch memory only: MemberDataAdapter edits the row through
 * GetTransactionData and then stores it.
 */
#pragma once

#include "data/tables/player/MemberTransactionData.h"
#include "model/items/BaseData.h"

#include <string>
#include <vector>

// Declaring the name is enough here, since the header only returns a pointer to it.
class SkillChipData;

// One recruited party member.
class MemberData : public BaseData {
public:
    MemberData(BaseDataAdapter* adapter, MemberTransactionData data);
    ~MemberData() override;

    using BaseData::Copy;
    std::unique_ptr<BaseData> Copy(BaseDataAdapter* adapter, int rareRank, int level, int levelLimit,
                                   int grade, int gradeValue) const override;
    // Changes the id in memory only; no table is written.
    void ResetItemId(int newId) override { mTransactioData.id = newId; }
    std::string GetBasePrices() const override { return Master().basePrices; }
    int GetItemId() const override { return mTransactioData.id; }
    // Shared by all members of the same master, whereas GetItemId tells the single rows apart.
    int GetMasterId() const override { return Master().id; }
    int GetItemClass() const override { return Master().cls; }
    int GetRareRank() const override { return mTransactioData.rank; }
    int GetLevel() const override { return mTransactioData.level; }
    int GetLevelLimit() const override { return mTransactioData.levelLimit; }
    int GetGrade() const override { return mTransactioData.grade; }
    int GetGradeValue() const override { return mTransactioData.gradeValue; }
    std::string GetItemName() const override;
    std::string GetDescription() const override { return GetText(Master().descriptionId); }
    int GetIconId() const override { return Master().id; }
    std::string GetInfo1() const override;
    std::string GetInfo2() const override;
    std::string GetInfo3() const override;
    std::string GetInfo4() const override;
    int GetLockFlg() const override { return mTransactioData.lockFlg; }
    std::string GetMainSpec() const override;
    std::string GetSubSpec() const override;
    std::string GetPowerUpSpec() const override { return GetMainSpec(); }
    std::string GetOption1() const override;
    std::string GetOption2() const override;
    std::string GetOption3() const override;
    std::string GetOption4() const override;
    int GetSlotId() const override { return mTransactioData.slotId; }

    // The index starts at 0, and one past the end is allowed: it is read as id 0 with value 0.
    std::string GetOption(std::size_t index) const;
    // The chip the member carries, for display only: no adapter, slot = member slot + 3.
    std::unique_ptr<SkillChipData> GetSkillData() const;

    // Edits made through this reference are neither stored nor announced until an adapter does so.
    // masterData must stay set, because Master() depends on it.
    MemberTransactionData& GetTransactionData() { return mTransactioData; }
    const MemberTransactionData& GetTransactionData() const { return mTransactioData; }

private:
    const MemberMasterData& Master() const { return *mTransactioData.masterData; }

    MemberTransactionData mTransactioData;
    // Parse cache for GetOption: the source strings last seen and the lists made from them. It is
    // mutable because GetOption is const, so even const calls write to the object and must not
    // overlap across threads.
    mutable std::string mOptionIds;
    mutable std::string mOptionValues;
    mutable std::vector<int> mOptionIdList;
    mutable std::vector<int> mOptionValueList;
    mutable bool mIsOptionParsed = false;
};
