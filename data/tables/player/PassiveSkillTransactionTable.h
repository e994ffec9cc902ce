#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/PassiveSkillTransactionData.h"

#include <vector>

// One row per talent of the master data, keyed by the talent's master id; level 0 is not learned.
class PassiveSkillTransactionTable : public AbstractDbTable<PassiveSkillTransactionData> {
public:
    explicit PassiveSkillTransactionTable(SqliteDatabase& db);

    // Every row joined with its master row; a row whose talent the master table lacks is left out.
    std::vector<PassiveSkillTransactionData> SelectAll() override;
    PassiveSkillMasterData PutMasterData(const DataRow& row) const;

    void Update(const PassiveSkillTransactionData& data) override;
    // Carries over only the old rows whose talents the old file's master table knows.
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;
};
