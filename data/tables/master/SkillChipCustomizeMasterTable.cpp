/*
 * Totals the weight column inside SQLite; the second argument repeats the expression, which is the
 * name of the result column.
 */
#include "data/tables/master/SkillChipCustomizeMasterTable.h"

#include "data/GameTables.h"
#include "data/tables/master/MasterTableUtil.h"

static const TableRegistration<SkillChipCustomizeMasterTable> TABLE;

int SkillChipCustomizeMasterTable::SumWeight() {
    return MasterTableUtil::SumOf(mDb.ExecuteQuery("SELECT SUM(weight) FROM SkillChipCustomizeMaster;"),
                                  "SUM(weight)");
}
