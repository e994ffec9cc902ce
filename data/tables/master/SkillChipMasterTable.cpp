#include "data/tables/master/SkillChipMasterTable.h"

SkillChipMasterTable::SkillChipMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, SkillChipMasterData::Schema()) {}

void SkillChipMasterTable::Update(const SkillChipMasterData&) {}

void SkillChipMasterTable::MargeData(int, int, SqliteDatabase&) {}

std::vector<SkillChipMasterData> SkillChipMasterTable::SelectFromItemKind(int kind) {
    return ReadAll(
        mDb.ExecuteQuery("SELECT * FROM SkillChipMaster WHERE kind = ? AND createAbleFlg = ? ORDER BY id;",
                         {kind, DbDefine::DB_VALUE_TRUE}));
}
