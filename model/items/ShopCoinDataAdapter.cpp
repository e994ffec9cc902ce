/*
 * Lists the shop entries on offer and books purchased units into the stock. The item built from an
 * entry carries its item id and unit count, so AddItem needs nothing else from the shop master.
 */
#include "model/items/ShopCoinDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/master/ShopCoinMasterData.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "model/items/ShopCoinData.h"

std::vector<std::unique_ptr<BaseData>> ShopCoinDataAdapter::GetItemDataList(int) {
    ShopCoinMasterTable* table = &MyDatabase::Require<ShopCoinMasterTable>();
    std::vector<std::unique_ptr<BaseData>> list;
    for (ShopCoinMasterData& entry : table->SelectAll()) {
        if (IsExclusion(entry.itemId)) {
            continue;
        }
        // At 9 owned the entry is still listed, at 10 it is dropped. The units in the entry itself
        // play no part in the test.
        if (entry.itemId == Define::DB_EX_ITEM_ID_BIG_BAG &&
            BaseData::GetStockNum(entry.itemId) >= BIG_BAG_SHOWN_BELOW) {
            continue;
        }
        if (entry.itemId == Define::DB_EX_ITEM_ID_AUTO_SELL && BaseData::GetStockNum(entry.itemId) > 0) {
            continue;
        }
        list.push_back(std::make_unique<ShopCoinData>(this, std::move(entry)));
    }
    return list;
}

bool ShopCoinDataAdapter::AddItem(BaseData& item) {
    ExpandableItemTransactionTable* table = &MyDatabase::Require<ExpandableItemTransactionTable>();
    std::shared_ptr<ExpandableItemTransactionData> record = table->FindRecord(item.GetItemId());
    if (record == nullptr) {
        // A first purchase starts a record at 0, so the steps below serve new and existing stock
        // alike.
        record = std::make_shared<ExpandableItemTransactionData>(item.GetItemId(), 0);
    }
    // Relies on GetHaveNum being the units per purchase, as in ShopCoinData; a stock item would
    // add its whole owned count.
    record->Add(item.GetHaveNum());
    table->Update(*record);
    return true;
}
