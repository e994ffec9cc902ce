/*
 * Lets SQLite add up the weights; the result column is fetched by its unaliased expression text,
 * SUM(weight).
 */
#include "data/tables/master/OptionMasterTable.h"

#include "data/GameTables.h"
#include "data/tables/master/MasterTableUtil.h"

static const TableRegistration<OptionMasterTable> TABLE;

int OptionMasterTable::SumWeight() {
    return MasterTableUtil::SumOf(mDb.ExecuteQuery("SELECT SUM(weight) FROM OptionMaster;"), "SUM(weight)");
}
