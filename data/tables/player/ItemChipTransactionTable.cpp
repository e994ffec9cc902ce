/*
 * Reads chips together with their master records and checks chip rows before they are written. The
 * select methods differ only in the condition they give to SelectJoined, which appends it to one
 * shared SELECT and splits each result row into a chip and its master record. Because the join is
 * an inner one, a chip without a master row is left out of these results.
 */
#include "data/tables/player/ItemChipTransactionTable.h"

#include "data/GameTables.h"
#include "data/tables/player/TransactionTableUtil.h"
#include "foundation/Define.h"

static const TableRegistration<ItemChipTransactionTable> TABLE;

namespace {

// Built once and reused. The master's id is not among the columns, since the join makes it equal
// to chipId.
const std::string& JoinedSelect() {
    static const std::string sql =
        "SELECT " + TransactionTableUtil::QualifiedColumns(ItemChipTransactionData::Schema()) + ", " +
        TransactionTableUtil::QualifiedColumns(
            "ItemChipMaster",
            {"nameId", "descriptionId", "animId", "kind", "cls", "addStateId", "addStateInvokeRate",
             "specKind", "specValue", "atkNum", "availableTime", "useMaterials", "coolTime", "basePrices",
             "baseNeedChipIds", "baseNeedChipLevels", "powerUpAbleFlg"}) +
        " FROM ItemChipTransaction INNER JOIN ItemChipMaster ON ItemChipTransaction.chipId = "
        "ItemChipMaster.id";
    return sql;
}

} // namespace

ItemChipTransactionTable::ItemChipTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, ItemChipTransactionData::Schema()) {}

void ItemChipTransactionTable::Update(const ItemChipTransactionData& data) {
    // Tested before the slot, so a record without a valid chip id is skipped quietly even when its
    // slot is 0.
    if (data.chipId <= DbDefine::DB_INVALID_PRIMARY_ID) {
        return;
    }
    // SelectEquipItems takes every slot other than NO_SLOT as equipped, so a stored 0 would count
    // as a slot.
    if (data.slotId == 0) {
        throw engine::ArgumentError("ItemChipTransaction: slot 0 is never stored (chipId " +
                                    std::to_string(data.chipId) + ")");
    }
    WriteRecord(data);
}

void ItemChipTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsFrom<ItemChipTransactionTable>(oldDb);
}

ItemChipMasterData ItemChipTransactionTable::PutMasterData(const DataRow& row) const {
    ItemChipMasterData master;
    master.PutData(row);
    // Set after PutData because the joined row carries the id only under the name chipId.
    master.id = DbColumn::GetIntValue(row, ItemChipTransactionData::COL_CHIPID);
    return master;
}

std::vector<ItemChipTransactionData> ItemChipTransactionTable::SelectJoined(
    const std::string& condition, const std::vector<DbParam>& values) {
    // The condition is joined on directly, so it has to begin with a space. Its values are bound
    // to the question marks in the order given.
    DataTable table = mDb.ExecuteQuery(JoinedSelect() + condition + ";", values);
    std::vector<ItemChipTransactionData> records;
    records.reserve(table.RowCount());
    for (const DataRow& row : table.Rows()) {
        ItemChipTransactionData record = PutData(row);
        record.masterData = PutMasterData(row);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<ItemChipTransactionData> ItemChipTransactionTable::SelectFromItemKind(int kind,
                                                                                  bool isOnlyReleased) {
    if (isOnlyReleased) {
        return SelectJoined(" WHERE ItemChipMaster.kind = ? AND ItemChipTransaction.releaseFlg = ?",
                            {kind, DbDefine::DB_VALUE_TRUE});
    }
    // Without the flag, chips whose releaseFlg is false are returned as well.
    return SelectJoined(" WHERE ItemChipMaster.kind = ?", {kind});
}

std::vector<ItemChipTransactionData> ItemChipTransactionTable::SelectEquipItems() {
    return SelectJoined(" WHERE ItemChipTransaction.slotId != ?", {Define::NO_SLOT});
}

std::optional<ItemChipTransactionData> ItemChipTransactionTable::SelectFromSlotId(int slotId) {
    // There is no ORDER BY, so if several chips have this slotId, which one comes back is not
    // defined. Asking for NO_SLOT is not refused and gives one of the unequipped chips.
    std::vector<ItemChipTransactionData> records =
        SelectJoined(" WHERE ItemChipTransaction.slotId = ? LIMIT 1", {slotId});
    if (records.empty()) {
        return std::nullopt;
    }
    return std::move(records[0]);
}
