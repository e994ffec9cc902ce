/*
 * Supplies the PassiveSkillTransactionData schema to the table base, which then does the writing
 * and, through MargeRowsFrom, the merge from an older database.
 */
#include "data/tables/PassiveSkillTransactionTable.h"

PassiveSkillTransactionTable::PassiveSkillTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, PassiveSkillTransactionData::Schema()) {}

void PassiveSkillTransactionTable::Update(const PassiveSkillTransactionData& data)
{
    WriteRecord(data);
}

void PassiveSkillTransactionTable::MargeData(int, int, SqliteDatabase& oldDb)
{
    MargeRowsFrom<PassiveSkillTransactionTable>(oldDb);
}
