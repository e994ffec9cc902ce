#pragma once

#include "model/items/BaseDataAdapter.h"

class ItemChipData;

// Item chips of master kind tab + 2, created or not, in the table's order (kind 1 is never
// listed). Supports exactly the chip screens' writes: level, slot and creation.
class ItemChipDataAdapter : public BaseDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

    void UpdateItemRank(BaseData&, int) override {}
    // Kept in memory until Save; the limit is ignored.
    void UpdateItemLevel(BaseData& item, int level, int limit) override;
    void UpdateItemGrade(BaseData&, int, int) override {}
    void UpdateItemOption(BaseData&, int, int, int) override {}
    void UpdateItemCustomize(BaseData&, int, int) override {}
    void UpdateItemLock(BaseData&, int) override {}
    // Written at once; item chips do not change the character's status.
    void UpdateItemSlotId(BaseData& item, int slotId) override;
    // The creation of the chip.
    bool AddItem(BaseData& item) override;
    int DeleteItem(BaseData&, int) override { return 0; }
    void ResetTransaction(BaseData&) override {}
    void Save(BaseData& item) override;

protected:
    static ItemChipData& Cast(BaseData& item);
    std::vector<std::unique_ptr<BaseData>> ListOwnedRows(int kind, bool isOnlyReleased);
    bool mIsUpdate = false;
};
