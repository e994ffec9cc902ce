/*
 * Builds the texts of a coin-shop entry. Name and description are looked up in the stackable-item
 * master by the entry's item id at each call, while the main spec reports the owned stock.
 */
#include "model/items/ShopCoinData.h"

#include "data/MyDatabase.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"

namespace {

// An absent table gives nullopt, the same as no item, so callers fall back to empty text.
std::optional<ExpandableItemMasterData> SoldItem(int itemId) {
    ExpandableItemMasterTable* table = MyDatabase::Instance().GetExpandableItemMasterTable();
    return table != nullptr ? table->SelectFromPrimaryKey(itemId) : std::nullopt;
}

} // namespace

ShopCoinData::ShopCoinData(BaseDataAdapter* adapter, ShopCoinMasterData data)
    : BaseData(adapter), mMasterData(std::move(data)) {}

std::string ShopCoinData::GetItemName() const {
    std::optional<ExpandableItemMasterData> item = SoldItem(mMasterData.itemId);
    // The count is shown even when no item is found: num 5 then gives " ×5個".
    return StringFormat("{0} ×{1}個", item ? GetText(item->nameId) : std::string(), mMasterData.num);
}

std::string ShopCoinData::GetDescription() const {
    std::optional<ExpandableItemMasterData> item = SoldItem(mMasterData.itemId);
    return item ? GetText(item->descriptionId) : std::string();
}

std::string ShopCoinData::GetMainSpec() const {
    return StringFormat("{0} {1}", TextManager::Get(TextManager::KEY::LABEL_HAVE_NUM),
                        GetStockNum(mMasterData.itemId));
}

int ShopCoinData::GetSlotId() const { return Define::NO_SLOT; }
