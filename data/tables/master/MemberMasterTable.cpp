/*
 * Registers the member table and provides the rows and the weight total of a kind.
 */
#include "data/tables/master/MemberMasterTable.h"

#include "data/GameTables.h"
#include "data/tables/master/MasterTableUtil.h"

static const TableRegistration<MemberMasterTable> TABLE;

std::vector<MemberMasterData> MemberMasterTable::SelectFromItemKind(int kind) {
    return ReadAll(mDb.ExecuteQuery("SELECT * FROM MemberMaster WHERE kind = ? ORDER BY id;", {kind}));
}

int MemberMasterTable::SumWeight(int kind) {
    // A kind without rows makes SUM return NULL, which SumOf turns into 0.
    return MasterTableUtil::SumOf(
        mDb.ExecuteQuery("SELECT SUM(weight) FROM MemberMaster WHERE kind = ?;", {kind}), "SUM(weight)");
}
