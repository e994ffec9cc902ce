#include "data/tables/master/OptionMasterTable.h"

#include "data/tables/master/MasterTableUtil.h"

OptionMasterTable::OptionMasterTable(SqliteDatabase& db) : AbstractDbTable(db, OptionMasterData::Schema()) {}

void OptionMasterTable::Update(const OptionMasterData&) {}

void OptionMasterTable::MargeData(int, int, SqliteDatabase&) {}

int OptionMasterTable::SumWeight() {
    return MasterTableUtil::SumOf(mDb.ExecuteQuery("SELECT SUM(weight) FROM OptionMaster;"), "SUM(weight)");
}
