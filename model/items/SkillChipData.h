/*
 * Presents one skill-chip row through the common item interface. The row is held by value, so a
 * change made through the mutable GetTransactionData stays in this object until an adapter passes
 * the row to the table. Short getters read the row for what differs between owned chips and the
 * master for what the chip type fixes.
 */
#pragma once

#include "data/tables/player/SkillChipTransactionData.h"
#include "foundation/Decimal.h"
#include "model/items/BaseData.h"

#include <string>

// One skill chip: owned, carried by a member, or offered for creation.
class SkillChipData : public BaseData {
public:
    // The effect of a customization on the chip's numbers.
    struct CustomizeFactor {
        // Whole-number multiplier for the master's attack count. All four defaults are 1, so an
        // empty initializer leaves the chip's numbers as they are.
        int atkNumScale = 1;
        Decimal effectCoef = 1;
        Decimal useMpCoef = 1;
        Decimal coolTimeCoef = 1;
    };
    // Ids outside 1 to 6 (0 included) change nothing.
    static CustomizeFactor GetCustomizeFactor(int customizeId);

    // Throws engine::ArgumentError when the row has no master.
    SkillChipData(BaseDataAdapter* adapter, SkillChipTransactionData data);

    using BaseData::Copy;
    // The caller owns the new item, which is tied to the given adapter; nothing is written to a
    // table.
    std::unique_ptr<BaseData> Copy(BaseDataAdapter* adapter, int rareRank, int level, int levelLimit,
                                   int grade, int gradeValue) const override;
    // Changes the id in memory and leaves the table alone.
    void ResetItemId(int newId) override { mTransactioData.id = newId; }
    std::optional<TextPair> GetInfoDetail1() const override;
    std::string GetBasePrices() const override { return Master().basePrices; }
    int GetNeedCharacterLevel() const override { return Master().needCharacterLevel; }
    // The row's id, which tells apart two chips of the same type; GetMasterId is the same for
    // both.
    int GetItemId() const override { return mTransactioData.id; }
    int GetMasterId() const override { return Master().id; }
    int GetItemKind() const override { return Master().kind; }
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
    std::string GetInfo3() const override;
    std::string GetInfo4() const override;
    int GetLockFlg() const override { return mTransactioData.lockFlg; }
    std::string GetMainSpec() const override;
    std::string GetSubSpec() const override;
    std::string GetPowerUpSpec() const override;
    std::string GetOption1() const override;
    std::string GetOption2() const override;
    int GetSlotId() const override { return mTransactioData.slotId; }
    // The player's level must reach the chip's needed level; the material check always runs.
    using BaseData::IsPowerUpEnough;
    bool IsPowerUpEnough(std::vector<bool>* enoughFlgs) override;

    // Adapters edit the row through this reference. Its masterData must stay set, because Master()
    // relies on it.
    SkillChipTransactionData& GetTransactionData() { return mTransactioData; }
    const SkillChipTransactionData& GetTransactionData() const { return mTransactioData; }

private:
    // Valid because the constructor refuses a row without its master.
    const SkillChipMasterData& Master() const { return *mTransactioData.masterData; }

    SkillChipTransactionData mTransactioData;
};
