#pragma once

#include "model/items/BaseDataAdapter.h"

class TarrentData;

// Every talent, in the table's order; only the level is written, by Save.
class TalentDataAdapter : public BaseDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

    void UpdateItemRank(BaseData&, int) override {}
    // In memory; the limit is ignored.
    void UpdateItemLevel(BaseData& item, int level, int limit) override;
    void UpdateItemGrade(BaseData&, int, int) override {}
    void UpdateItemOption(BaseData&, int, int, int) override {}
    void UpdateItemCustomize(BaseData&, int, int) override {}
    void UpdateItemLock(BaseData&, int) override {}
    void UpdateItemSlotId(BaseData&, int) override {}
    bool AddItem(BaseData&) override { return false; }
    int DeleteItem(BaseData&, int) override { return 0; }
    void ResetTransaction(BaseData&) override {}
    // Always writes the row and tells the character status.
    void Save(BaseData& item) override;

private:
    static TarrentData& Cast(BaseData& item);
};
