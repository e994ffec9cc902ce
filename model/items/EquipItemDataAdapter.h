#pragma once

#include "model/items/BaseDataAdapter.h"

class EquipItemData;

// Owned equipment of one kind per tab: worn first, then oldest first.
class EquipItemDataAdapter : public BaseDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

    void UpdateItemRank(BaseData& item, int rank) override;
    // Kept in memory until Save, so a run of many steps is written once.
    void UpdateItemLevel(BaseData& item, int level, int limit) override;
    void UpdateItemGrade(BaseData& item, int grade, int gradeValue) override;
    // index 0 to 2; another index throws engine::ArgumentError.
    void UpdateItemOption(BaseData& item, int index, int optionId, int optionValue) override;
    // Place 0 the material, place 1 the nickname pair.
    void UpdateItemCustomize(BaseData& item, int index, int customizeId) override;
    void UpdateItemLock(BaseData& item, int lockFlg) override;
    void UpdateItemSlotId(BaseData& item, int slotId) override;
    // False (and a log line) when the kind already holds the most pieces allowed.
    bool AddItem(BaseData& item) override;
    // A worn piece is taken off first, so the character status lets go of it.
    int DeleteItem(BaseData& item, int orgId) override;
    void ResetTransaction(BaseData& item) override;
    void Save(BaseData& item) override;

    static void ChangeNotice(const EquipItemData& data);

protected:
    static EquipItemData& Cast(BaseData& item);
    bool mIsUpdate = false;
};
