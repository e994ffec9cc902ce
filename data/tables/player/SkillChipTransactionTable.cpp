/*
 * Reads owned skill chips together with their master records and hands inserts and merges to the
 * shared owned-item base. The list reads and the slot lookup differ only in the condition they
 * pass to SelectJoined, which runs one common join and builds both halves of each record from the
 * same row.
 */
#include "data/tables/player/SkillChipTransactionTable.h"

#include "data/GameTables.h"
#include "foundation/Define.h"

static const TableRegistration<SkillChipTransactionTable> TABLE;

namespace {

// The master's own id is left out of the column list because it would share the name "id" with the
// chip's key. The inner join drops a chip whose chipId has no master row, so such a chip appears
// in none of the joined reads.
const std::string& JoinedSelect() {
    static const std::string sql =
        "SELECT " + TransactionTableUtil::QualifiedColumns(SkillChipTransactionData::Schema()) + ", " +
        TransactionTableUtil::QualifiedColumns(
            "SkillChipMaster",
            {"nameId", "descriptionId", "animId", "kind", "cls", "addStateId", "addStateInvokeRate",
             "specKind", "specValue", "fixedOptionId", "fixedOptionValue", "atkNum", "availableTime", "useMp",
             "coolTime", "basePrices", "needCharacterLevel", "powerUpAbleFlg", "createAbleFlg"}) +
        " FROM SkillChipTransaction INNER JOIN SkillChipMaster ON SkillChipTransaction.chipId = "
        "SkillChipMaster.id";
    return sql;
}

// A chip in slot 2 sorts before one with the default slotId 999. The dates compare as text, which
// follows time order because the stamp is fixed-width with the year first.
constexpr const char* LIST_ORDER =
    " ORDER BY SkillChipTransaction.slotId ASC, SkillChipTransaction.registerDate ASC";

} // namespace

SkillChipTransactionTable::SkillChipTransactionTable(SqliteDatabase& db)
    : OwnedItemTransactionTable(db, SkillChipTransactionData::Schema(), &SkillChipTransactionData::slotId,
                                SkillChipTransactionData::COL_SLOTID, "SkillChipMaster",
                                SkillChipTransactionData::COL_CHIPID) {}

void SkillChipTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsReplacingFrom<SkillChipTransactionTable>(
        oldDb, [this](SkillChipTransactionData& record) { PrepareWrite(record); });
}

SkillChipMasterData SkillChipTransactionTable::PutMasterData(const DataRow& row) const {
    SkillChipMasterData master;
    master.PutData(row);
    // The join makes chipId equal to the master's id, so the id is recovered from there.
    master.id = DbColumn::GetIntValue(row, SkillChipTransactionData::COL_CHIPID);
    return master;
}

std::vector<SkillChipTransactionData> SkillChipTransactionTable::SelectJoined(
    const std::string& condition, const std::vector<DbParam>& values) {
    // The condition is appended directly, so it must begin with a space; its placeholders are
    // bound from values in order.
    DataTable table = mDb.ExecuteQuery(JoinedSelect() + condition + ";", values);
    std::vector<SkillChipTransactionData> records;
    records.reserve(table.RowCount());
    for (const DataRow& row : table.Rows()) {
        SkillChipTransactionData record = PutData(row);
        record.masterData = PutMasterData(row);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<SkillChipTransactionData> SkillChipTransactionTable::SelectFromItemKind(int kind) {
    return SelectJoined(std::string(" WHERE SkillChipMaster.kind = ?") + LIST_ORDER, {kind});
}

std::vector<SkillChipTransactionData> SkillChipTransactionTable::SelectFromMasterId(int masterId) {
    return SelectJoined(std::string(" WHERE SkillChipMaster.id = ?") + LIST_ORDER, {masterId});
}

// No ORDER BY here, so callers can't rely on the chips arriving in slot order.
std::vector<SkillChipTransactionData> SkillChipTransactionTable::SelectEquipItems() {
    return SelectJoined(" WHERE SkillChipTransaction.slotId != ?", {Define::NO_SLOT});
}

std::optional<SkillChipTransactionData> SkillChipTransactionTable::SelectFromSlotId(int slotId) {
    std::vector<SkillChipTransactionData> records =
        SelectJoined(" WHERE SkillChipTransaction.slotId = ? LIMIT 1", {slotId});
    if (records.empty()) {
        return std::nullopt;
    }
    return std::move(records[0]);
}

// Goes through a one-element list so single and bulk adds share AddAll, then copies the result
// back to give the caller the assigned id and stamp. If AddAll throws, the caller's record is
// unchanged.
void SkillChipTransactionTable::AddNewRecord(SkillChipTransactionData& record) {
    std::vector<SkillChipTransactionData> records{record};
    AddAll(records);
    record = records[0];
}

void SkillChipTransactionTable::AddNewRecords(std::vector<SkillChipTransactionData>& records) {
    AddAll(records);
}
