#pragma once

#include "model/items/BaseDataAdapter.h"

class SkillChipData;

// Owned skill chips of one kind per tab: slotted chips first, then oldest first.
class SkillChipDataAdapter : public BaseDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

    void UpdateItemRank(BaseData& item, int rank) override;
    // Kept in memory until Save, so a run of many steps is written once.
    void UpdateItemLevel(BaseData& item, int level, int limit) override;
    void UpdateItemGrade(BaseData& item, int grade, int gradeValue) override;
    // Skill chips have no random options.
    void UpdateItemOption(BaseData&, int, int, int) override {}
    void UpdateItemCustomize(BaseData& item, int index, int customizeId) override;
    void UpdateItemLock(BaseData& item, int lockFlg) override;
    void UpdateItemSlotId(BaseData& item, int slotId) override;
    bool AddItem(BaseData& item) override;
    // A slotted chip leaves its slot first, so the character status lets go of it.
    int DeleteItem(BaseData& item, int orgId) override;
    void ResetTransaction(BaseData& item) override;
    void Save(BaseData& item) override;

    static void ChangeNotice(const SkillChipData& data);

protected:
    static SkillChipData& Cast(BaseData& item);
    bool mIsUpdate = false;
};
