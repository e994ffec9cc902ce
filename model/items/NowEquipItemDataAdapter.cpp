/*
 * Turns the worn rows of the equipment table into a list with a fixed place per kind. Rows that
 * pass IsWearable are moved into items at the place for their kind; the others are logged and
 * skipped.
 */
#include "model/items/NowEquipItemDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Log.h"
#include "model/items/EquipItemData.h"

bool NowEquipItemDataAdapter::IsWearable(const EquipItemTransactionData& row) {
    if (!row.masterData) {
        Log::E("worn equipment " + std::to_string(row.id) + " (item " + std::to_string(row.itemId) +
               ") has no master row; skipped");
        return false;
    }
    // GetItemDataList uses kind - 1 as an index, so this range check keeps its write inside the
    // vector.
    if (row.masterData->kind < 1 || row.masterData->kind > PLACE_NUM) {
        Log::E("worn equipment " + std::to_string(row.id) + " (item " + std::to_string(row.itemId) +
               ") has kind " + std::to_string(row.masterData->kind) + " outside 1 to " +
               std::to_string(PLACE_NUM) + "; skipped");
        return false;
    }
    return true;
}

std::vector<std::unique_ptr<BaseData>> NowEquipItemDataAdapter::GetItemDataList(int) {
    EquipItemTransactionTable* table = &MyDatabase::Require<EquipItemTransactionTable>();
    // Sized up front with null pointers, so even an empty selection returns PLACE_NUM entries.
    std::vector<std::unique_ptr<BaseData>> places(PLACE_NUM);
    for (EquipItemTransactionData& row : table->SelectNowEquip()) {
        if (IsWearable(row)) {
            const int kind = row.masterData->kind;
            // Kind 3 goes to index 2. If two rows share a kind, the later one replaces the
            // earlier.
            places[static_cast<std::size_t>(kind - 1)] =
                std::make_unique<EquipItemData>(this, std::move(row));
        }
    }
    return places;
}
