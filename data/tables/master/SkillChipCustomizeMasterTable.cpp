#include "data/tables/master/SkillChipCustomizeMasterTable.h"

#include "data/tables/master/MasterTableUtil.h"

SkillChipCustomizeMasterTable::SkillChipCustomizeMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, SkillChipCustomizeMasterData::Schema()) {}

void SkillChipCustomizeMasterTable::Update(const SkillChipCustomizeMasterData&) {}

void SkillChipCustomizeMasterTable::MargeData(int, int, SqliteDatabase&) {}

int SkillChipCustomizeMasterTable::SumWeight() {
    return MasterTableUtil::SumOf(mDb.ExecuteQuery("SELECT SUM(weight) FROM SkillChipCustomizeMaster;"),
                                  "SUM(weight)");
}
