/*
 * Declares the table for SkillChipTransactionData rows, with the schema passed to the base at
 * construction and the merge done by the replacing helper.
 */
#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/SkillChipTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class SkillChipTransactionTable : public AbstractDbTable<SkillChipTransactionData> {
public:
    // Rows carry both id and chipId; they are separate columns, so a query must pick the right
    // one.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_CHIPID = "chipId";
    static constexpr const char* COL_RANK = "rank";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_LEVELLIMIT = "levelLimit";
    static constexpr const char* COL_GRADE = "grade";
    static constexpr const char* COL_GRADEVALUE = "gradeValue";
    static constexpr const char* COL_CUSTOMIZEID = "customizeId";
    static constexpr const char* COL_LOCKFLG = "lockFlg";
    static constexpr const char* COL_SLOTID = "slotId";
    static constexpr const char* COL_REGISTERDATE = "registerDate";

    explicit SkillChipTransactionTable(SqliteDatabase& db);

    void Update(const SkillChipTransactionData& data) override;
    // The version arguments do not influence the merge, which reads from oldDb alone.
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
