#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/ExpandableItemTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class ExpandableItemTransactionTable : public AbstractDbTable<ExpandableItemTransactionData> {
public:
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_NUM = "num";

    explicit ExpandableItemTransactionTable(SqliteDatabase& db);

    void Update(const ExpandableItemTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
