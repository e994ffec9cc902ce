/*
 * Declares the table for QuestTransactionData rows, whose writing and merging are built on helpers
 * from the shared base.
 */
#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/QuestTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class QuestTransactionTable : public AbstractDbTable<QuestTransactionData> {
public:
    // SQL text must use these exact spellings, including occerDate, because the names have to
    // match the database columns.
    static constexpr const char* COL_QUESTID = "questId";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_FLOOR = "floor";
    static constexpr const char* COL_BOSSID = "bossId";
    static constexpr const char* COL_DUNGEONSUBID = "dungeonSubId";
    static constexpr const char* COL_OCCERDATE = "occerDate";
    static constexpr const char* COL_FINISHDATE = "finishDate";
    static constexpr const char* COL_REWARDKIND = "rewardKind";
    static constexpr const char* COL_REWARDID = "rewardId";
    static constexpr const char* COL_REWARDITEMNUM = "rewardItemNum";

    explicit QuestTransactionTable(SqliteDatabase& db);

    void Update(const QuestTransactionData& data) override;
    // Runs the replacing merge for any pair of versions, so version-specific conversion does not
    // happen here.
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
