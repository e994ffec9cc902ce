/*
 * Selects the owned rows of mFixedMasterId, drops those whose row id is excluded, and wraps the
 * rest as items bound to this adapter.
 */
#include "model/items/FixedEquipItemDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "engine/core/GameError.h"
#include "model/items/EquipItemData.h"

std::vector<std::unique_ptr<BaseData>> FixedEquipItemDataAdapter::GetItemDataList(int) {
    EquipItemTransactionTable* table = &MyDatabase::Require<EquipItemTransactionTable>();
    std::vector<EquipItemTransactionData> rows = table->SelectFromMasterId(mFixedMasterId);
    std::vector<std::unique_ptr<BaseData>> list;
    list.reserve(rows.size());
    for (EquipItemTransactionData& row : rows) {
        if (!IsExclusion(row.id)) {
            // The row is moved away here, so the exclusion test has to read row.id first.
            list.push_back(std::make_unique<EquipItemData>(this, std::move(row)));
        }
    }
    return list;
}
