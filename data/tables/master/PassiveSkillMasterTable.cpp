/*
 * Builds the table on PassiveSkillMasterData::Schema() and answers update and merge requests by
 * doing nothing.
 */
#include "data/tables/master/PassiveSkillMasterTable.h"

PassiveSkillMasterTable::PassiveSkillMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, PassiveSkillMasterData::Schema()) {}

void PassiveSkillMasterTable::Update(const PassiveSkillMasterData&) {}

void PassiveSkillMasterTable::MargeData(int, int, SqliteDatabase&) {}
