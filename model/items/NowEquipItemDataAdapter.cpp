#include "model/items/NowEquipItemDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "engine/core/GameError.h"
#include "model/items/EquipItemData.h"

std::vector<std::unique_ptr<BaseData>> NowEquipItemDataAdapter::GetItemDataList(int) {
    EquipItemTransactionTable* table = &MyDatabase::Require<EquipItemTransactionTable>();
    std::vector<std::unique_ptr<BaseData>> places(PLACE_NUM);
    for (EquipItemTransactionData& row : table->SelectNowEquip()) {
        const int kind = row.masterData ? row.masterData->kind : 0;
        if (kind >= 1 && kind <= PLACE_NUM) {
            places[static_cast<std::size_t>(kind - 1)] =
                std::make_unique<EquipItemData>(this, std::move(row));
        }
    }
    return places;
}
