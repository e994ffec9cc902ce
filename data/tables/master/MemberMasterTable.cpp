#include "data/tables/master/MemberMasterTable.h"

#include "data/tables/master/MasterTableUtil.h"

MemberMasterTable::MemberMasterTable(SqliteDatabase& db) : AbstractDbTable(db, MemberMasterData::Schema()) {}

void MemberMasterTable::Update(const MemberMasterData&) {}

void MemberMasterTable::MargeData(int, int, SqliteDatabase&) {}

std::vector<MemberMasterData> MemberMasterTable::SelectFromItemKind(int kind) {
    return ReadAll(mDb.ExecuteQuery("SELECT * FROM MemberMaster WHERE kind = ? ORDER BY id;", {kind}));
}

int MemberMasterTable::SumWeight(int kind) {
    return MasterTableUtil::SumOf(
        mDb.ExecuteQuery("SELECT SUM(weight) FROM MemberMaster WHERE kind = ?;", {kind}), "SUM(weight)");
}
