#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/ItemChipTransactionData.h"

#include <optional>
#include <vector>

// One row per item chip of the master data, keyed by the chip's master id; rows are never added
// or deleted. slotId is the battle item slot 1 to 6, 999 for none.
class ItemChipTransactionTable : public AbstractDbTable<ItemChipTransactionData> {
public:
    explicit ItemChipTransactionTable(SqliteDatabase& db);

    // Nothing for a key of 0 or less; slot 0 throws before anything is written.
    void Update(const ItemChipTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

    ItemChipMasterData PutMasterData(const DataRow& row) const;

    std::vector<ItemChipTransactionData> SelectFromItemKind(int kind, bool isOnlyReleased);
    std::vector<ItemChipTransactionData> SelectEquipItems();
    std::optional<ItemChipTransactionData> SelectFromSlotId(int slotId);

private:
    std::vector<ItemChipTransactionData> SelectJoined(const std::string& condition,
                                                      const std::vector<DbParam>& values);
};
