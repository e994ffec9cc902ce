/*
 * Lists the item chips of a tab and carries the screens' changes back to the chip table. Slot
 * changes and creation are written at once, while a level change only marks the adapter until
 * Save. Each write first passes through Cast, which throws on an item of another type.
 */
#include "model/items/ItemChipDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/ItemChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "model/items/ItemChipData.h"

namespace {

ItemChipTransactionTable& Table() { return MyDatabase::Require<ItemChipTransactionTable>(); }

} // namespace

ItemChipData& ItemChipDataAdapter::Cast(BaseData& item) {
    auto* data = dynamic_cast<ItemChipData*>(&item);
    if (data == nullptr) {
        throw engine::ArgumentError("ItemChipDataAdapter: not an item chip");
    }
    return *data;
}

std::vector<std::unique_ptr<BaseData>> ItemChipDataAdapter::ListOwnedRows(int kind, bool isOnlyReleased) {
    // Tab 0 selects master kind 2, tab 1 kind 3, and so on.
    std::vector<ItemChipTransactionData> rows = Table().SelectFromItemKind(kind + 2, isOnlyReleased);
    std::vector<std::unique_ptr<BaseData>> list;
    list.reserve(rows.size());
    for (ItemChipTransactionData& row : rows) {
        if (!IsExclusion(row.chipId)) {
            list.push_back(std::make_unique<ItemChipData>(this, std::move(row)));
        }
    }
    return list;
}

std::vector<std::unique_ptr<BaseData>> ItemChipDataAdapter::GetItemDataList(int kind) {
    return ListOwnedRows(kind, false);
}

void ItemChipDataAdapter::UpdateItemLevel(BaseData& item, int level, int) {
    Cast(item).GetTransactionData().level = level;
    // The mark belongs to the adapter, not to the item, so Save must be given the same item that
    // was changed here.
    mIsUpdate = true;
}

void ItemChipDataAdapter::UpdateItemSlotId(BaseData& item, int slotId) {
    ItemChipData& data = Cast(item);
    data.GetTransactionData().slotId = slotId;
    Table().Update(data.GetTransactionData());
}

bool ItemChipDataAdapter::AddItem(BaseData& item) {
    ItemChipData& data = Cast(item);
    // Creation flips the flag on a row the table already holds; that is why this updates instead
    // of inserting.
    data.GetTransactionData().releaseFlg = true;
    Table().Update(data.GetTransactionData());
    return true;
}

void ItemChipDataAdapter::Save(BaseData& item) {
    if (!mIsUpdate) {
        return;
    }
    ItemChipData& data = Cast(item);
    // Cleared only after Cast has succeeded, so a wrong item type throws with the level change
    // still marked as pending.
    mIsUpdate = false;
    Table().Update(data.GetTransactionData());
}
