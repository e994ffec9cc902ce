/*
 * Reads and writes the player's stage records. The list reads and the key read all pass through
 * SelectJoined, which appends a condition to one shared SELECT and splits each result row into the
 * player record and its two master records. Writing uses the player columns only, so changes to
 * the attached master records are not stored.
 */
#include "data/tables/player/DungeonClearTransactionTable.h"

#include "data/GameTables.h"
#include "data/tables/master/MasterTableUtil.h"
#include "data/tables/player/TransactionTableUtil.h"

static const TableRegistration<DungeonClearTransactionTable> TABLE;

namespace {

// Assembled once, on first use. The master id columns are left out of the select list, and the Put
// methods below restore them from the player row and the join.
const std::string& JoinedSelect() {
    static const std::string sql =
        "SELECT " + TransactionTableUtil::QualifiedColumns(DungeonClearTransactionData::Schema()) + ", " +
        TransactionTableUtil::QualifiedColumns(
            "DungeonMaster",
            {"nameId", "descriptionId", "dungeonSubId", "level", "floor", "bossId", "rewardKind", "rewardId",
             "rewardItemNum", "dropItemInfoId", "exceptionMonsterIds"}) +
        ", " +
        TransactionTableUtil::QualifiedColumns("DungeonSubMaster",
                                               {"backviewId", "kindIds", "typeIds", "minClass", "maxClass"}) +
        " FROM DungeonClearTransaction"
        " INNER JOIN DungeonMaster ON DungeonClearTransaction.dungeonId = DungeonMaster.id"
        " INNER JOIN DungeonSubMaster ON DungeonMaster.dungeonSubId = DungeonSubMaster.id";
    return sql;
}

} // namespace

DungeonClearTransactionTable::DungeonClearTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, DungeonClearTransactionData::Schema()) {}

// The condition is appended directly to the SELECT, so it must be empty or begin with a space, and
// it must not end with a semicolon. Values are bound to its question marks in order.
std::vector<DungeonClearTransactionData> DungeonClearTransactionTable::SelectJoined(
    const std::string& condition, const std::vector<DbParam>& values) {
    DataTable table = mDb.ExecuteQuery(JoinedSelect() + condition + ";", values);
    std::vector<DungeonClearTransactionData> records;
    records.reserve(table.RowCount());
    for (const DataRow& row : table.Rows()) {
        // One flat row feeds three records, each picking out its own columns by name.
        DungeonClearTransactionData record = PutData(row);
        record.masterData = PutMasterData(row);
        record.subSpecData = PutSubData(row);
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<DungeonClearTransactionData> DungeonClearTransactionTable::SelectFromPrimaryKey(int id) {
    std::vector<DungeonClearTransactionData> records =
        SelectJoined(" WHERE DungeonClearTransaction.dungeonId = ? LIMIT 1", {id});
    // No row also means that a join found no partner, so an empty result does not prove that the
    // player row is absent.
    if (records.empty()) {
        return std::nullopt;
    }
    return std::move(records[0]);
}

std::vector<DungeonClearTransactionData> DungeonClearTransactionTable::SelectAll() {
    return SelectJoined("", {});
}

std::vector<DungeonClearTransactionData> DungeonClearTransactionTable::SelectOnlyReleased() {
    return SelectJoined(" WHERE DungeonClearTransaction.releaseFlg = ?", {DbDefine::DB_VALUE_TRUE});
}

std::vector<DungeonClearTransactionData> DungeonClearTransactionTable::SelectOnlyCleared() {
    return SelectJoined(" WHERE DungeonClearTransaction.clearFlg = ?", {DbDefine::DB_VALUE_TRUE});
}

int DungeonClearTransactionTable::SumTotalNum() {
    // The second argument repeats the SQL expression, because the query gives its result column no
    // alias; change both together. SUM over an empty table yields one row holding NULL.
    return MasterTableUtil::SumOf(mDb.ExecuteQuery("SELECT SUM(totalNum) FROM " + TableName() + ";"),
                                  "SUM(totalNum)");
}

DungeonMasterData DungeonClearTransactionTable::PutMasterData(const DataRow& row) const {
    DungeonMasterData master;
    master.PutData(row);
    // The join makes dungeonId equal to DungeonMaster.id, which the query does not select. It is
    // set after PutData so that the read cannot overwrite it.
    master.id = DbColumn::GetIntValue(row, DungeonClearTransactionData::COL_DUNGEONID);
    return master;
}

DungeonSubMasterData DungeonClearTransactionTable::PutSubData(const DataRow& row) const {
    DungeonSubMasterData sub;
    sub.PutData(row);
    // The same holds here: the second join matches dungeonSubId with DungeonSubMaster.id.
    sub.id = DbColumn::GetIntValue(row, "dungeonSubId");
    return sub;
}

void DungeonClearTransactionTable::Update(const DungeonClearTransactionData& data) { WriteRecord(data); }

void DungeonClearTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsFrom<DungeonClearTransactionTable>(oldDb);
}
