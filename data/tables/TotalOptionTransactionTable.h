#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/TotalOptionTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class TotalOptionTransactionTable : public AbstractDbTable<TotalOptionTransactionData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_NUM = "num";

    explicit TotalOptionTransactionTable(SqliteDatabase& db);

    void Update(const TotalOptionTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
