/*
 * Registers the material table and totals its weights.
 */
#include "data/tables/master/MaterialMasterTable.h"

#include "data/GameTables.h"
#include "data/tables/master/MasterTableUtil.h"

static const TableRegistration<MaterialMasterTable> TABLE;

int MaterialMasterTable::SumWeight() {
    // The query sets no alias, so the column is looked up by its expression text; change both
    // together.
    return MasterTableUtil::SumOf(mDb.ExecuteQuery("SELECT SUM(weight) FROM MaterialMaster;"), "SUM(weight)");
}
