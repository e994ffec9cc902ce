#include "data/tables/master/MaterialMasterTable.h"

#include "data/tables/master/MasterTableUtil.h"

MaterialMasterTable::MaterialMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, MaterialMasterData::Schema()) {}

void MaterialMasterTable::Update(const MaterialMasterData&) {}

void MaterialMasterTable::MargeData(int, int, SqliteDatabase&) {}

int MaterialMasterTable::SumWeight() {
    return MasterTableUtil::SumOf(mDb.ExecuteQuery("SELECT SUM(weight) FROM MaterialMaster;"), "SUM(weight)");
}
