/*
 * Declares the table for MemberTransactionData rows, combining the inherited schema-driven access
 * with its own choice of merge helper.
 */
#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/MemberTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class MemberTransactionTable : public AbstractDbTable<MemberTransactionData> {
public:
    // Plain text names with no compile-time link to the row's fields, so a typing error here shows
    // up only when a query uses the name.
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_MEMBERID = "memberId";
    static constexpr const char* COL_RANK = "rank";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_LEVELLIMIT = "levelLimit";
    static constexpr const char* COL_GRADE = "grade";
    static constexpr const char* COL_GRADEVALUE = "gradeValue";
    static constexpr const char* COL_OPTIONIDS = "optionIds";
    static constexpr const char* COL_OPTIONVALUES = "optionValues";
    static constexpr const char* COL_LOCKFLG = "lockFlg";
    static constexpr const char* COL_SLOTID = "slotId";
    static constexpr const char* COL_REGISTERDATE = "registerDate";

    explicit MemberTransactionTable(SqliteDatabase& db);

    void Update(const MemberTransactionData& data) override;
    // Takes the replacing merge path whatever the two version arguments are; only oldDb matters.
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
