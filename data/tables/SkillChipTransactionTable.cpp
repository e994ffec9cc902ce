/*
 * Stores skill chip rows through the inherited WriteRecord and merges an older database with
 * MargeRowsReplacingFrom, without looking at the version numbers.
 */
#include "data/tables/SkillChipTransactionTable.h"

SkillChipTransactionTable::SkillChipTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, SkillChipTransactionData::Schema()) {}

void SkillChipTransactionTable::Update(const SkillChipTransactionData& data)
{
    WriteRecord(data);
}

void SkillChipTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsReplacingFrom<SkillChipTransactionTable>(oldDb);
}
