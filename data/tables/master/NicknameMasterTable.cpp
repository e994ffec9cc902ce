/*
 * Splits the nicknames at id 125 and returns either the rows or the weight total of one side.
 */
#include "data/tables/master/NicknameMasterTable.h"

#include "data/GameTables.h"
#include "data/tables/master/MasterTableUtil.h"

static const TableRegistration<NicknameMasterTable> TABLE;

std::vector<NicknameMasterData> NicknameMasterTable::SelectFromKind(int kind) {
    const char* query = kind == 1 ? "SELECT * FROM NicknameMaster WHERE id <= ? ORDER BY id;"
                                  : "SELECT * FROM NicknameMaster WHERE id > ? ORDER BY id;";
    return ReadAll(mDb.ExecuteQuery(query, {LAST_FIRST_PART_ID}));
}

// Uses the same split as SelectFromKind, so the total covers exactly the rows that method returns
// for the same kind.
int NicknameMasterTable::SumWeight(int kind) {
    const char* query = kind == 1 ? "SELECT SUM(weight) FROM NicknameMaster WHERE id <= ?;"
                                  : "SELECT SUM(weight) FROM NicknameMaster WHERE id > ?;";
    return MasterTableUtil::SumOf(mDb.ExecuteQuery(query, {LAST_FIRST_PART_ID}), "SUM(weight)");
}
