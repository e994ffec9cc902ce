/*
 * Presents one talent row through the common item interface. The skill id serves as item, master
 * and icon id alike, and the level is the value that changes as the talent grows. The row is held
 * by value, so a new level stays in this object until the adapter saves it.
 */
#pragma once

#include "data/tables/player/PassiveSkillTransactionData.h"
#include "model/items/BaseData.h"

#include <string>

// One talent, raised with level-up points. Its level limit is the master's maximum level
// (-1 for none).
class TarrentData : public BaseData {
public:
    // Throws engine::ArgumentError when the row has no master.
    TarrentData(BaseDataAdapter* adapter, PassiveSkillTransactionData data);

    using BaseData::Copy;
    std::unique_ptr<BaseData> Copy(BaseDataAdapter* adapter, int rareRank, int level, int levelLimit,
                                   int grade, int gradeValue) const override;
    // The id is the talent's skill id and not a row number, so there is nothing to renumber.
    void ResetItemId(int) override {}
    int GetItemId() const override { return mTransactioData.skillId; }
    int GetMasterId() const override { return mTransactioData.skillId; }
    int GetLevel() const override { return mTransactioData.level; }
    int GetLevelLimit() const override { return Master().maxLevel; }
    std::string GetItemName() const override {
        // Rank is passed as 0 because the row's level is the talent's one growth value.
        return RankedName(GetText(Master().nameId), 0, mTransactioData.level);
    }
    std::string GetDescription() const override { return GetText(Master().descriptionId); }
    int GetIconId() const override { return mTransactioData.skillId; }
    std::string GetMainSpec() const override;
    std::string GetPowerUpSpec() const override { return GetMainSpec(); }
    int GetSlotId() const override;
    // A step exists and a level-up point is left; materials play no part.
    using BaseData::IsPowerUpEnough;
    bool IsPowerUpEnough(std::vector<bool>* enoughFlgs) override;

    // The adapter sets the level through this reference; masterData must stay set for Master().
    PassiveSkillTransactionData& GetTransactionData() { return mTransactioData; }
    const PassiveSkillTransactionData& GetTransactionData() const { return mTransactioData; }

private:
    const PassiveSkillMasterData& Master() const { return *mTransactioData.masterData; }

    PassiveSkillTransactionData mTransactioData;
};
