#pragma once

#include "model/items/BaseDataAdapter.h"

class MemberData;

// Owned members of one class per tab: party members first, then oldest first.
class MemberDataAdapter : public BaseDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

    void UpdateItemRank(BaseData& item, int rank) override;
    // Kept in memory until Save, so a run of many steps is written once.
    void UpdateItemLevel(BaseData& item, int level, int limit) override;
    void UpdateItemGrade(BaseData& item, int grade, int gradeValue) override;
    // Members keep the options they were recruited with.
    void UpdateItemOption(BaseData&, int, int, int) override {}
    void UpdateItemCustomize(BaseData& item, int index, int customizeId) override;
    void UpdateItemLock(BaseData& item, int lockFlg) override;
    void UpdateItemSlotId(BaseData& item, int slotId) override;
    bool AddItem(BaseData& item) override;
    // A member in the party leaves it first, so the character status lets go of it.
    int DeleteItem(BaseData& item, int orgId) override;
    void ResetTransaction(BaseData& item) override;
    void Save(BaseData& item) override;

    static void ChangeNotice(const MemberData& data);

protected:
    static MemberData& Cast(BaseData& item);
    bool mIsUpdate = false;
};
