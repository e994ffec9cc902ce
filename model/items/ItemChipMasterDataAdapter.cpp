/*
 * Lists chips from the master table instead of the player's rows, giving each a new row with the
 * chip's id, no slot and its master, so the inherited item class can show it.
 */
#include "model/items/ItemChipMasterDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/master/ItemChipMasterTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "model/items/ItemChipData.h"

std::vector<std::unique_ptr<BaseData>> ItemChipMasterDataAdapter::GetItemDataList(int kind) {
    ItemChipMasterTable* table = &MyDatabase::Require<ItemChipMasterTable>();
    std::vector<std::unique_ptr<BaseData>> list;
    for (ItemChipMasterData& master : table->SelectFromItemKind(kind + 2)) {
        if (IsExclusion(master.id)) {
            continue;
        }
        ItemChipTransactionData row;
        row.chipId = master.id;
        row.slotId = Define::NO_SLOT;
        // Moved in after master.id has been read; ItemChipData throws if the row has no master.
        row.masterData = std::move(master);
        list.push_back(std::make_unique<ItemChipData>(this, std::move(row)));
    }
    return list;
}
