/*
 * Reads the skill chips of one kind whose createAbleFlg is set, ordered by id so that lists stay
 * stable.
 */
#include "data/tables/master/SkillChipMasterTable.h"

#include "data/GameTables.h"

static const TableRegistration<SkillChipMasterTable> TABLE;

std::vector<SkillChipMasterData> SkillChipMasterTable::SelectFromItemKind(int kind) {
    return ReadAll(
        mDb.ExecuteQuery("SELECT * FROM SkillChipMaster WHERE kind = ? AND createAbleFlg = ? ORDER BY id;",
                         {kind, DbDefine::DB_VALUE_TRUE}));
}
