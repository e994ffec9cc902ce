/*
 * Lists the stackable stock of one tab and refuses row-wise adding and deleting by throwing. The
 * listed items share ownership of the table's records instead of copying them.
 */
#include "model/items/OtherItemDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "engine/core/GameError.h"
#include "model/items/OtherItemData.h"

std::vector<std::unique_ptr<BaseData>> OtherItemDataAdapter::GetItemDataList(int kind) {
    ExpandableItemTransactionTable* table = &MyDatabase::Require<ExpandableItemTransactionTable>();
    std::vector<std::unique_ptr<BaseData>> list;
    // Tabs count from 0 and kinds from 1, so tab 0 selects kind 1.
    for (std::shared_ptr<ExpandableItemTransactionData>& record : table->SelectFromItemKind(kind + 1)) {
        if (!IsExclusion(record->itemId)) {
            list.push_back(std::make_unique<OtherItemData>(this, std::move(record)));
        }
    }
    return list;
}

bool OtherItemDataAdapter::AddItem(BaseData&) {
    throw engine::GameError("OtherItemDataAdapter: stackable items are not added as rows");
}

int OtherItemDataAdapter::DeleteItem(BaseData&, int) {
    throw engine::GameError("OtherItemDataAdapter: stackable items are not deleted as rows");
}
