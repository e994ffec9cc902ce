#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/NpcTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class NpcTransactionTable : public AbstractDbTable<NpcTransactionData> {
public:
    explicit NpcTransactionTable(SqliteDatabase& db);

    void Update(const NpcTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
