#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/TotalOptionTransactionData.h"

// Row 1 holds the seconds of double-reward bonus the player has left.
class TotalOptionTransactionTable : public AbstractDbTable<TotalOptionTransactionData> {
public:
    static constexpr int DOUBLE_GET_ROW_ID = 1;

    explicit TotalOptionTransactionTable(SqliteDatabase& db);

    // Row 1, or a new {1, 0} that exists in the file only once the caller writes it.
    TotalOptionTransactionData GetDoubleGetSecondData();

    void Update(const TotalOptionTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
