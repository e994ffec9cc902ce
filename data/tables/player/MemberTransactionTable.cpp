/*
 * Reads recruited members together with their master rows and adds new ones. The selects each put
 * a condition behind the same join and run it through SelectJoined, which fills both the member
 * fields and masterData. Id numbering, the slot check and the date stamp come from
 * OwnedItemTransactionTable; the merge borrows its PrepareWrite.
 */
#include "data/tables/player/MemberTransactionTable.h"

#include "data/GameTables.h"
#include "foundation/Define.h"

static const TableRegistration<MemberTransactionTable> TABLE;

namespace {

// Columns carry their table name because both tables have an id. The inner join leaves out a
// member whose memberId has no master row.
const std::string& JoinedSelect() {
    static const std::string sql =
        "SELECT " + TransactionTableUtil::QualifiedColumns(MemberTransactionData::Schema()) + ", " +
        TransactionTableUtil::QualifiedColumns(
            "MemberMaster", {"nameId", "descriptionId", "animId", "cls", "atk", "atkSpeed", "basePrices"}) +
        ", MemberMaster.chipId AS masterChipId FROM MemberTransaction"
        " INNER JOIN MemberMaster ON MemberTransaction.memberId = MemberMaster.id";
    return sql;
}

// Unplaced members hold slot 999 and so sort behind slots 1 to 3. The leading space matters, as
// this is appended straight to a condition.
constexpr const char* LIST_ORDER =
    " ORDER BY MemberTransaction.slotId ASC, MemberTransaction.registerDate ASC";

} // namespace

MemberTransactionTable::MemberTransactionTable(SqliteDatabase& db)
    : OwnedItemTransactionTable(db, MemberTransactionData::Schema(), &MemberTransactionData::slotId,
                                MemberTransactionData::COL_SLOTID, "MemberMaster",
                                MemberTransactionData::COL_MEMBERID) {}

void MemberTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsReplacingFrom<MemberTransactionTable>(
        oldDb, [this](MemberTransactionData& record) { PrepareWrite(record); });
}

MemberMasterData MemberTransactionTable::PutMasterData(const DataRow& row) const {
    MemberMasterData master;
    master.PutData(row);
    // The row's id column is the member's own id, so the master's id comes from memberId, set
    // after PutData so that this value stands: a row with id 3 and memberId 120 gives master.id
    // 120.
    master.id = DbColumn::GetIntValue(row, MemberTransactionData::COL_MEMBERID);
    master.chipId = DbColumn::GetIntValue(row, "masterChipId");
    return master;
}

std::vector<MemberTransactionData> MemberTransactionTable::SelectJoined(const std::string& condition,
                                                                        const std::vector<DbParam>& values) {
    DataTable table = mDb.ExecuteQuery(JoinedSelect() + condition + ";", values);
    std::vector<MemberTransactionData> records;
    records.reserve(table.RowCount());
    for (const DataRow& row : table.Rows()) {
        MemberTransactionData record = PutData(row);
        record.masterData = PutMasterData(row);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<MemberTransactionData> MemberTransactionTable::SelectFromItemClass(int kind) {
    return SelectJoined(std::string(" WHERE MemberMaster.cls = ?") + LIST_ORDER, {kind});
}

std::vector<MemberTransactionData> MemberTransactionTable::SelectFromMasterId(int masterId) {
    return SelectJoined(std::string(" WHERE MemberMaster.id = ?") + LIST_ORDER, {masterId});
}

std::vector<MemberTransactionData> MemberTransactionTable::SelectEquipItems() {
    return SelectJoined(" WHERE MemberTransaction.slotId != ?", {Define::NO_SLOT});
}

// Slot 999 matches any unplaced member, and LIMIT 1 without an order leaves open which one comes
// back.
std::optional<MemberTransactionData> MemberTransactionTable::SelectFromSlotId(int slotId) {
    std::vector<MemberTransactionData> records =
        SelectJoined(" WHERE MemberTransaction.slotId = ? LIMIT 1", {slotId});
    if (records.empty()) {
        return std::nullopt;
    }
    return std::move(records[0]);
}

void MemberTransactionTable::AddNewRecord(MemberTransactionData& record) {
    // Works on a copy, so the caller's record stays untouched if AddAll throws. An id it brings
    // along is overwritten: with ids 1 to 4 stored, it gets 5.
    std::vector<MemberTransactionData> records{record};
    AddAll(records);
    record = records[0];
}

void MemberTransactionTable::AddNewRecords(std::vector<MemberTransactionData>& records) { AddAll(records); }
