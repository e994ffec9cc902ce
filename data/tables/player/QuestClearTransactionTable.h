#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/QuestClearTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class QuestClearTransactionTable : public AbstractDbTable<QuestClearTransactionData> {
public:
    explicit QuestClearTransactionTable(SqliteDatabase& db);

    void Update(const QuestClearTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
