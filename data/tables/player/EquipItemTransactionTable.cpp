/*
 * Lists, counts and adds the player's equipment. The list reads append their condition to one
 * joined SELECT and turn each row into a piece with its master and sub-spec records. Adding goes
 * through AddNewRecords, which checks the count per kind, assigns the next id and writes; the two
 * single-record methods wrap it and differ only in the force flag.
 */
#include "data/tables/player/EquipItemTransactionTable.h"

#include "data/GameTables.h"
#include "foundation/Define.h"

static const TableRegistration<EquipItemTransactionTable> TABLE;

namespace {

// Both master tables have specKind and specValue, so the sub-spec pair gets aliases; without them
// the two would share names in the row. The outer join keeps pieces that have no sub-spec row,
// while the inner join drops pieces whose itemId is not in EquipItemMaster.
const std::string& JoinedSelect() {
    static const std::string sql =
        "SELECT " + TransactionTableUtil::QualifiedColumns(EquipItemTransactionData::Schema()) + ", " +
        TransactionTableUtil::QualifiedColumns(
            "EquipItemMaster", {"nameId", "descriptionId", "animId", "kind", "cls", "specKind", "specValue",
                                "fixedOptionId", "fixedOptionValue", "basePrices", "dropFlg"}) +
        ", EquipItemSubSpecMaster.specKind AS subSpecKind, EquipItemSubSpecMaster.specValue AS subSpecValue"
        " FROM EquipItemTransaction"
        " INNER JOIN EquipItemMaster ON EquipItemTransaction.itemId = EquipItemMaster.id"
        " LEFT OUTER JOIN EquipItemSubSpecMaster ON EquipItemTransaction.itemId = "
        "EquipItemSubSpecMaster.itemId";
    return sql;
}

// A new record's partsId of 999 sorts behind smaller slot numbers. Pieces in the same slot value
// follow by date.
constexpr const char* LIST_ORDER =
    " ORDER BY EquipItemTransaction.partsId ASC, EquipItemTransaction.registerDate ASC";

} // namespace

EquipItemTransactionTable::EquipItemTransactionTable(SqliteDatabase& db)
    : OwnedItemTransactionTable(db, EquipItemTransactionData::Schema(), &EquipItemTransactionData::partsId,
                                EquipItemTransactionData::COL_PARTSID, "EquipItemMaster",
                                EquipItemTransactionData::COL_ITEMID) {}

void EquipItemTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    // The lambda captures this table, so PrepareWrite runs on the table being merged into, not on
    // one opened over the old database.
    MargeRowsReplacingFrom<EquipItemTransactionTable>(
        oldDb, [this](EquipItemTransactionData& record) { PrepareWrite(record); });
}

EquipItemMasterData EquipItemTransactionTable::PutMasterData(const DataRow& row) const {
    EquipItemMasterData master;
    master.PutData(row);
    // Taken from the player row, since EquipItemMaster.id is not selected and the join makes it
    // equal to itemId.
    master.id = DbColumn::GetIntValue(row, EquipItemTransactionData::COL_ITEMID);
    return master;
}

EquipItemSubSpecMasterData EquipItemTransactionTable::PutSubData(const DataRow& row) const {
    EquipItemSubSpecMasterData sub;
    // Read from the player row because the outer join may have found no partner, in which case the
    // two aliased columns are NULL. The caller attaches the result either way, which keeps listed
    // pieces copyable.
    sub.itemId = DbColumn::GetIntValue(row, EquipItemTransactionData::COL_ITEMID);
    sub.specKind = DbColumn::GetIntValue(row, "subSpecKind");
    sub.specValue = DbColumn::GetIntValue(row, "subSpecValue");
    return sub;
}

std::vector<EquipItemTransactionData> EquipItemTransactionTable::SelectJoined(
    const std::string& condition, const std::vector<DbParam>& values) {
    DataTable table = mDb.ExecuteQuery(JoinedSelect() + condition + ";", values);
    std::vector<EquipItemTransactionData> records;
    records.reserve(table.RowCount());
    for (const DataRow& row : table.Rows()) {
        EquipItemTransactionData record = PutData(row);
        record.masterData = PutMasterData(row);
        record.subSpecData = PutSubData(row);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<EquipItemTransactionData> EquipItemTransactionTable::SelectFromItemKind(int kind) {
    return SelectJoined(std::string(" WHERE EquipItemMaster.kind = ?") + LIST_ORDER, {kind});
}

std::vector<EquipItemTransactionData> EquipItemTransactionTable::SelectFromMasterId(int masterId) {
    return SelectJoined(std::string(" WHERE EquipItemMaster.id = ?") + LIST_ORDER, {masterId});
}

std::vector<EquipItemTransactionData> EquipItemTransactionTable::SelectNowEquip() {
    // Has no ORDER BY, unlike the two reads above, so callers must not rely on the order.
    return SelectJoined(" WHERE EquipItemTransaction.partsId != ?", {Define::NO_SLOT});
}

int EquipItemTransactionTable::SelectCountFromKind(int kind) {
    // Counts in the database without building records. The inner join leaves out pieces with no
    // master row, matching what the lists show.
    DataTable table = mDb.ExecuteQuery(
        "SELECT COUNT(*) AS n FROM EquipItemTransaction INNER JOIN EquipItemMaster"
        " ON EquipItemTransaction.itemId = EquipItemMaster.id WHERE EquipItemMaster.kind = ?;",
        {kind});
    return table.RowCount() == 0 ? 0 : DbColumn::GetIntValue(table[0], "n");
}

std::vector<EquipItemTransactionData> EquipItemTransactionTable::AddNewRecords(
    std::vector<EquipItemTransactionData>& records, bool force) {
    std::vector<EquipItemTransactionData> rejected;
    // Read once before the loop; the written counter then supplies the offset. With a base of 7
    // and the second of three records rejected, the others get ids 8 and 9, leaving no gap.
    const int base = NextIdBase();
    int written = 0;
    for (EquipItemTransactionData& record : records) {
        // The kind needed for the limit comes from here. The check runs per record, so records
        // added before the throw have already been written.
        if (!record.masterData) {
            throw engine::ArgumentError(
                "EquipItemTransaction: a new record needs its master record (itemId " +
                std::to_string(record.itemId) + ")");
        }
        // Counted again for each record, so pieces just written use up room: with one place left,
        // two records of the same kind give one added and one rejected. With force set, the count
        // query is skipped.
        if (force || SelectCountFromKind(record.masterData->kind) < Define::MAX_LIST_ITEM_NUM()) {
            // Works on a copy, so if Update throws, the caller's record keeps its old id.
            EquipItemTransactionData candidate = record;
            candidate.id = base + written + 1;
            Update(candidate);
            record = std::move(candidate);
            ++written;
        } else {
            rejected.push_back(record);
        }
    }
    return rejected;
}

std::vector<EquipItemTransactionData> EquipItemTransactionTable::AddNewRecord(
    EquipItemTransactionData& record) {
    std::vector<EquipItemTransactionData> records{record};
    std::vector<EquipItemTransactionData> rejected = AddNewRecords(records, false);
    // The vector holds a copy, so the assigned id has to be brought back by hand. A rejected
    // record comes back unchanged.
    record = records[0];
    return rejected;
}

std::vector<EquipItemTransactionData> EquipItemTransactionTable::AddNewRecordNonLimit(
    EquipItemTransactionData& record) {
    std::vector<EquipItemTransactionData> records{record};
    std::vector<EquipItemTransactionData> rejected = AddNewRecords(records, true);
    record = records[0];
    return rejected;
}
