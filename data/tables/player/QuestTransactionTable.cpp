/*
 * Reads quests joined with their quest and dungeon master rows, by key or in a chosen order, and
 * deletes the expired ones. The joined reads run through SelectJoined, which adds a condition to
 * one shared statement and builds each record in three steps from the same row. RemoveExpiredQuest
 * and Update work on the bare table, so they also reach quests that the joins leave out.
 */
#include "data/tables/player/QuestTransactionTable.h"

#include "data/GameTables.h"
#include "data/tables/player/TransactionTableUtil.h"
#include "engine/core/GameError.h"

static const TableRegistration<QuestTransactionTable> TABLE;

namespace {

// Both joins are inner: a quest whose questId or dungeonSubId has no master row is missing from
// the reads built on this.
const std::string& JoinedSelect() {
    static const std::string sql =
        "SELECT " + TransactionTableUtil::QualifiedColumns(QuestTransactionData::Schema()) + ", " +
        TransactionTableUtil::QualifiedColumns(
            "QuestMaster",
            {"nameId", "descriptionId", "npcId", "kind", "fame", "dungeonSubIds", "rewardKinds", "rewardIds",
             "rewardItemNums", "rewardCoinNum", "dropItemInfoId", "exceptionMonsterIds"}) +
        ", " +
        TransactionTableUtil::QualifiedColumns("DungeonSubMaster",
                                               {"backviewId", "kindIds", "typeIds", "minClass", "maxClass"}) +
        " FROM QuestTransaction"
        " INNER JOIN QuestMaster ON QuestTransaction.questId = QuestMaster.id"
        " INNER JOIN DungeonSubMaster ON QuestTransaction.dungeonSubId = DungeonSubMaster.id";
    return sql;
}

} // namespace

QuestTransactionTable::QuestTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, QuestTransactionData::Schema()) {}

std::vector<QuestTransactionData> QuestTransactionTable::SelectJoined(const std::string& condition,
                                                                      const std::vector<DbParam>& values) {
    DataTable table = mDb.ExecuteQuery(JoinedSelect() + condition + ";", values);
    std::vector<QuestTransactionData> records;
    records.reserve(table.RowCount());
    for (const DataRow& row : table.Rows()) {
        QuestTransactionData record = PutData(row);
        record.masterData = PutMasterData(row);
        record.subSpecData = PutDungeonSubData(row);
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<QuestTransactionData> QuestTransactionTable::SelectFromPrimaryKey(int id) {
    // The invalid key returns without a query; another id goes to the database and gives nothing
    // if no joined row has it.
    if (id == DbDefine::DB_INVALID_PRIMARY_ID) {
        return std::nullopt;
    }
    std::vector<QuestTransactionData> records =
        SelectJoined(" WHERE QuestTransaction.questId = ? LIMIT 1", {id});
    if (records.empty()) {
        return std::nullopt;
    }
    return std::move(records[0]);
}

std::vector<QuestTransactionData> QuestTransactionTable::SelectAllWithOrder(int flg) {
    // datetime() brings the text into one format, so rows sort by time even when their strings are
    // written differently. Text it can't parse becomes NULL, which SQLite sorts first.
    if (flg == ORDER_BY_FINISH_DATE) {
        return SelectJoined(" ORDER BY datetime(QuestTransaction.finishDate) ASC", {});
    }
    if (flg == ORDER_BY_OCCER_DATE) {
        return SelectJoined(" ORDER BY datetime(QuestTransaction.occerDate) ASC", {});
    }
    throw engine::ArgumentError("QuestTransaction: no order " + std::to_string(flg));
}

void QuestTransactionTable::RemoveExpiredQuest(const std::string& nowTime) {
    // The limit is inclusive: a quest ending exactly at nowTime is deleted. A finishDate that
    // datetime() can't parse gives NULL, the comparison is not true, and the row stays.
    mDb.ExecuteNonQuery("DELETE FROM QuestTransaction WHERE datetime(finishDate) <= datetime(?);", {nowTime});
}

QuestMasterData QuestTransactionTable::PutMasterData(const DataRow& row) const {
    QuestMasterData master;
    master.PutData(row);
    // The join selects neither master's id, but its conditions make questId and dungeonSubId equal
    // to them, so this and PutDungeonSubData take the ids from those columns.
    master.id = DbColumn::GetIntValue(row, QuestTransactionData::COL_QUESTID);
    return master;
}

DungeonSubMasterData QuestTransactionTable::PutDungeonSubData(const DataRow& row) const {
    DungeonSubMasterData sub;
    sub.PutData(row);
    sub.id = DbColumn::GetIntValue(row, QuestTransactionData::COL_DUNGEONSUBID);
    return sub;
}

void QuestTransactionTable::Update(const QuestTransactionData& data) { WriteRecord(data); }

void QuestTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsReplacingFrom<QuestTransactionTable>(oldDb);
}
