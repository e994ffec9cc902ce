/*
 * Manages stackable item counts, holding the records of CACHED_KIND in memory as shared objects
 * and reading other kinds from the database on demand. Changes to a cached record set its mark and
 * reach the database through SaveCache or Update; other records need an explicit Update. The sink
 * hears of element material counts on writes, reloads and restores, but not in merge mode. Merge
 * mode also lifts the mark requirement and permits reading the whole stock. The first ordinary
 * instance serves as the big bag source until it is destroyed.
 */
#include "data/tables/player/ExpandableItemTransactionTable.h"

#include "data/GameTables.h"
#include "data/tables/player/MissingTransactionRowError.h"
#include "data/tables/player/TransactionTableUtil.h"
#include "foundation/Define.h"

static const TableRegistration<ExpandableItemTransactionTable> TABLE;

namespace {

ExpandableItemTransactionTable* sBigBagSource = nullptr;

const std::string& JoinedSelect() {
    static const std::string sql =
        "SELECT " + TransactionTableUtil::QualifiedColumns(ExpandableItemTransactionData::Schema()) + ", " +
        TransactionTableUtil::QualifiedColumns("ExpandableItemMaster",
                                               {"nameId", "descriptionId", "kind", "useable"}) +
        " FROM ExpandableItemTransaction"
        " INNER JOIN ExpandableItemMaster ON ExpandableItemTransaction.itemId = ExpandableItemMaster.id";
    return sql;
}

// Both ends are included, so the material ids must stay one unbroken range.
bool IsElementMaterial(int itemId) {
    return itemId >= Define::DB_EX_ITEM_ID_FIRE && itemId <= Define::DB_EX_ITEM_ID_PLANT;
}

} // namespace

ExpandableItemTransactionTable::ExpandableItemTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, ExpandableItemTransactionData::Schema()) {
    // Only the first live instance registers; later ones leave it in place.
    if (sBigBagSource == nullptr) {
        sBigBagSource = this;
        Define::SetBigBagStock(this);
    }
}

// For reading an old database during a merge. It starts in merge mode and skips the registration,
// so a temporary table cannot become the big bag source.
ExpandableItemTransactionTable::ExpandableItemTransactionTable(SqliteDatabase& db, MargeSource)
    : AbstractDbTable(db, ExpandableItemTransactionData::Schema()), mIsMarge(true) {}

ExpandableItemTransactionTable::~ExpandableItemTransactionTable() {
    // Another instance going away must not clear the registration, and the registered one must, or
    // a dangling pointer would remain.
    if (sBigBagSource == this) {
        sBigBagSource = nullptr;
        Define::SetBigBagStock(nullptr);
    }
}

void ExpandableItemTransactionTable::InitCache() {
    // Saves first, because loading replaces the cached objects and unsaved counts would be lost
    // with them.
    if (IsCacheLoaded()) {
        SaveCache();
    }
    LoadCache();
}

void ExpandableItemTransactionTable::ReloadCache() {
    // Unlike InitCache, this discards unsaved changes and takes the database's counts. The sink is
    // then told each material count afresh, as any of them may have moved.
    mDictionary.clear();
    LoadCache();
    if (!mIsMarge) {
        for (const auto& [itemId, record] : mDictionary) {
            Tell(*record);
        }
    }
}

ExpandableItemTransactionTable::CacheState ExpandableItemTransactionTable::KeepCacheState() const {
    CacheState state;
    state.mSaved.reserve(mDictionary.size());
    for (const auto& [itemId, record] : mDictionary) {
        // Stores the shared pointer beside the values, so the object stays alive and can be
        // restored in place.
        state.mSaved.push_back({record, record->num, record->isUpdate});
    }
    return state;
}

void ExpandableItemTransactionTable::RestoreCacheState(const CacheState& state) {
    for (const CacheState::Saved& saved : state.mSaved) {
        // Compared before the assignment, so the sink is told only of counts that really move
        // back. Restoring the mark as well keeps a change that was pending at the time of the
        // snapshot due for writing.
        const bool changed = saved.record->num != saved.num;
        saved.record->num = saved.num;
        saved.record->isUpdate = saved.isUpdate;
        if (changed && !mIsMarge) {
            Tell(*saved.record);
        }
    }
}

void ExpandableItemTransactionTable::LoadCache() {
    DataTable table = mDb.ExecuteQuery(
        JoinedSelect() +
            " WHERE ExpandableItemMaster.kind = ? ORDER BY ExpandableItemTransaction.itemId ASC;",
        {CACHED_KIND});
    for (const DataRow& row : table.Rows()) {
        auto record = std::make_shared<ExpandableItemTransactionData>(PutData(row));
        record->masterData = PutMasterData(row);
        // An existing entry is replaced by a new object, so a pointer obtained earlier no longer
        // refers to the cached record.
        mDictionary[record->itemId] = std::move(record);
    }
}

void ExpandableItemTransactionTable::SaveCache() {
    std::vector<ExpandableItemTransactionData*> records;
    for (auto& [itemId, record] : mDictionary) {
        // A merge takes each record with a valid id; otherwise only marked ones are written.
        if (itemId > DbDefine::DB_INVALID_PRIMARY_ID && (mIsMarge || record->isUpdate)) {
            records.push_back(record.get());
        }
    }
    if (records.empty()) {
        return;
    }
    // The sink is told before the write, so it has the new counts even if the write throws.
    if (!mIsMarge) {
        for (const ExpandableItemTransactionData* record : records) {
            Tell(*record);
        }
    }
    Write(records);
}

void ExpandableItemTransactionTable::Write(const std::vector<ExpandableItemTransactionData*>& records) {
    // Splits the records to bound the parameters of a single statement, two per record. With
    // batches of 100, 250 records would go out as 100, 100 and 50.
    for (std::size_t start = 0; start < records.size(); start += SAVE_BATCH_ROWS) {
        const std::size_t count = std::min(SAVE_BATCH_ROWS, records.size() - start);
        std::vector<DbParam> values;
        const TableSchema<ExpandableItemTransactionData>& schema = ExpandableItemTransactionData::Schema();
        values.reserve(count * schema.ColumnInfos().size());
        for (std::size_t i = start; i < start + count; ++i) {
            for (DbParam& value : schema.Values(*records[i])) {
                values.push_back(std::move(value));
            }
        }
        // One statement is one transaction: its rows are written together or not at all.
        mDb.ExecuteNonQuery(schema.ReplaceRowsSql(count), values);
        // Marks are cleared only after the batch's statement returns. If a later batch throws, the
        // earlier ones stay stored and unmarked, while the rest keep their marks for the next
        // save.
        for (std::size_t i = start; i < start + count; ++i) {
            records[i]->isUpdate = false;
        }
    }
}

void ExpandableItemTransactionTable::Tell(const ExpandableItemTransactionData& data) {
    if (mSink != nullptr && IsElementMaterial(data.itemId)) {
        mSink->OnMaterialWrite(data.itemId, data.num);
    }
}

std::shared_ptr<ExpandableItemTransactionData> ExpandableItemTransactionTable::FindRecord(int itemId) {
    auto cached = mDictionary.find(itemId);
    // Hands out the cached object itself, so changes by one holder are seen by all others.
    if (cached != mDictionary.end()) {
        return cached->second;
    }
    // The qualified call avoids this class's override, which would come back here without end. The
    // record made from the row is separate from the cache and has no masterData.
    std::optional<ExpandableItemTransactionData> row = AbstractDbTable::SelectFromPrimaryKey(itemId);
    if (!row) {
        return nullptr;
    }
    return std::make_shared<ExpandableItemTransactionData>(std::move(*row));
}

// For callers that need the row to exist: absence is an error here, where SelectFromPrimaryKey
// answers with nullopt.
std::shared_ptr<ExpandableItemTransactionData> ExpandableItemTransactionTable::GetRecord(int itemId) {
    std::shared_ptr<ExpandableItemTransactionData> record = FindRecord(itemId);
    if (record == nullptr) {
        throw MissingTransactionRowError(TableName(), itemId);
    }
    return record;
}

std::optional<ExpandableItemTransactionData> ExpandableItemTransactionTable::SelectFromPrimaryKey(
    int itemId) {
    std::shared_ptr<ExpandableItemTransactionData> record = FindRecord(itemId);
    if (record == nullptr) {
        return std::nullopt;
    }
    // Returns a copy, so Add or Draw on it does not change the cached stock.
    return *record;
}

std::vector<ExpandableItemTransactionData> ExpandableItemTransactionTable::SelectAll() {
    if (!mIsMarge) {
        throw engine::GameError("ExpandableItemTransaction: the whole stock is read only during the merge");
    }
    return AbstractDbTable::SelectAll();
}

std::vector<std::shared_ptr<ExpandableItemTransactionData>>
ExpandableItemTransactionTable::SelectFromItemKind(int kind) {
    std::vector<std::shared_ptr<ExpandableItemTransactionData>> records;
    if (kind == CACHED_KIND) {
        for (const auto& [itemId, record] : mDictionary) {
            // The cache also holds items with a count of 0; they are skipped here to match the
            // database branch.
            if (record->num > 0) {
                records.push_back(record);
            }
        }
        return records;
    }
    // num is canonical decimal text, so the text comparison with 0 keeps exactly the positive counts.
    DataTable table =
        mDb.ExecuteQuery(JoinedSelect() +
                             " WHERE ExpandableItemMaster.kind = ? AND ExpandableItemTransaction.num > 0 "
                             "ORDER BY ExpandableItemTransaction.itemId ASC;",
                         {kind});
    records.reserve(table.RowCount());
    for (const DataRow& row : table.Rows()) {
        auto record = std::make_shared<ExpandableItemTransactionData>(PutData(row));
        record->masterData = PutMasterData(row);
        records.push_back(std::move(record));
    }
    return records;
}

void ExpandableItemTransactionTable::Update(ExpandableItemTransactionData& data) {
    if (data.itemId <= DbDefine::DB_INVALID_PRIMARY_ID) {
        return;
    }
    if (!mIsMarge) {
        // Outside a merge an unmarked record is taken as unchanged, so setting num directly
        // without the mark writes nothing.
        if (!data.isUpdate) {
            return;
        }
        Tell(data);
    }
    WriteRecord(data);
    // Cleared last, so a failed write leaves the record marked for another try.
    data.isUpdate = false;
}

void ExpandableItemTransactionTable::Update(const ExpandableItemTransactionData& data) {
    // Clears the mark on the copy only; the caller's record stays marked and would be written
    // again.
    ExpandableItemTransactionData copy = data;
    Update(copy);
}

ExpandableItemTransactionData ExpandableItemTransactionTable::PutData(const DataRow& row) {
    // Uses the constructor because the record's own PutData throws. The result is unmarked, so
    // loading does not count as a change.
    return ExpandableItemTransactionData(
        DbColumn::GetIntValue(row, ExpandableItemTransactionData::COL_ITEMID),
        DbColumn::GetLongValue(row, ExpandableItemTransactionData::COL_NUM));
}

ExpandableItemMasterData ExpandableItemTransactionTable::PutMasterData(const DataRow& row) const {
    ExpandableItemMasterData master;
    master.PutData(row);
    // The join makes itemId equal to the master id, which is not among the selected columns.
    master.id = DbColumn::GetIntValue(row, ExpandableItemTransactionData::COL_ITEMID);
    return master;
}

void ExpandableItemTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    // Switches merge mode on for this scope. The destructor resets it even when a read or write
    // throws; otherwise later updates would write unmarked records and leave the sink untold.
    struct MargeMode {
        bool& flag;
        explicit MargeMode(bool& f) : flag(f) { flag = true; }
        ~MargeMode() { flag = false; }
    } margeMode(mIsMarge);
    ExpandableItemTransactionTable oldTable(oldDb, MargeSource{});
    for (ExpandableItemTransactionData& record : oldTable.SelectAll()) {
        // Records fresh from the old table are unmarked and are written only because merge mode is
        // on.
        Update(record);
    }
}

int64_t ExpandableItemTransactionTable::GetBigBagNum() {
    // Includes unsaved changes if the record is cached, and throws if there is no such row.
    return GetRecord(Define::DB_EX_ITEM_ID_BIG_BAG)->GetNum();
}
