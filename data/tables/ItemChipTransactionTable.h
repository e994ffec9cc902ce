#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/ItemChipTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class ItemChipTransactionTable : public AbstractDbTable<ItemChipTransactionData> {
public:
    static constexpr const char* COL_CHIPID = "chipId";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_SLOTID = "slotId";
    static constexpr const char* COL_RELEASEFLG = "releaseFlg";

    explicit ItemChipTransactionTable(SqliteDatabase& db);

    void Update(const ItemChipTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
