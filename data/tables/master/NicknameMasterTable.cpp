#include "data/tables/master/NicknameMasterTable.h"

#include "data/tables/master/MasterTableUtil.h"

NicknameMasterTable::NicknameMasterTable(SqliteDatabase& db)
    : AbstractDbTable(db, NicknameMasterData::Schema()) {}

void NicknameMasterTable::Update(const NicknameMasterData&) {}

void NicknameMasterTable::MargeData(int, int, SqliteDatabase&) {}

std::vector<NicknameMasterData> NicknameMasterTable::SelectFromKind(int kind) {
    const char* query = kind == 1 ? "SELECT * FROM NicknameMaster WHERE id <= ? ORDER BY id;"
                                  : "SELECT * FROM NicknameMaster WHERE id > ? ORDER BY id;";
    return ReadAll(mDb.ExecuteQuery(query, {LAST_FIRST_PART_ID}));
}

int NicknameMasterTable::SumWeight(int kind) {
    const char* query = kind == 1 ? "SELECT SUM(weight) FROM NicknameMaster WHERE id <= ?;"
                                  : "SELECT SUM(weight) FROM NicknameMaster WHERE id > ?;";
    return MasterTableUtil::SumOf(mDb.ExecuteQuery(query, {LAST_FIRST_PART_ID}), "SUM(weight)");
}
