#pragma once

#include "data/AbstractDbTable.h"
#include "data/tables/PassiveSkillTransactionData.h"

// The player table with the base behaviour: one REPLACE INTO per record, rows carried over by the merge.
class PassiveSkillTransactionTable : public AbstractDbTable<PassiveSkillTransactionData> {
public:
    static constexpr const char* COL_SKILLID = "skillId";
    static constexpr const char* COL_LEVEL = "level";

    explicit PassiveSkillTransactionTable(SqliteDatabase& db);

    void Update(const PassiveSkillTransactionData& data) override;
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
