#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "foundation/IBigBagStock.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Hears the count of an element material (ids 101 to 106) just before the stock table writes it.
class MaterialChangeSink {
public:
    virtual ~MaterialChangeSink() = default;
    virtual void OnMaterialWrite(int itemId, int64_t num) = 0;
};

// The stock of every stackable item. After InitCache the rows of master kind 1 (the element
// materials and every power-up material) live in a cache: each lookup of such an item returns the
// same shared record, changes mark it, and the marked records are written at commit points
// (SaveCache) or by an Update of the record. Other items are read afresh at every lookup.
//
// The first table object made outside a merge answers Define::MAX_LIST_ITEM_NUM's big-bag count.
class ExpandableItemTransactionTable : public AbstractDbTable<ExpandableItemTransactionData>,
                                       public IBigBagStock {
public:
    static constexpr int CACHED_KIND = 1;
    // Rows per statement when the cache is saved, well inside SQLite's limit of bound values.
    static constexpr std::size_t SAVE_BATCH_ROWS = 200;

    explicit ExpandableItemTransactionTable(SqliteDatabase& db);
    ~ExpandableItemTransactionTable() override;

    // Not owned; nullptr tells nobody.
    void SetMaterialSink(MaterialChangeSink* sink) { mSink = sink; }

    // Loads every kind-1 row into the cache. A cache loaded before is saved first, so no marked
    // change is dropped; records held by callers are replaced by fresh ones for later lookups.
    void InitCache();
    // After a rolled-back transaction: drops every change not in the database (marks included,
    // so nothing spent in the failed operation is written later) and reads the cache again; the
    // sink hears the element materials' stored counts, so the footer shows what is stored.
    void ReloadCache();
    bool IsCacheLoaded() const { return !mDictionary.empty(); }
    // The cached records' counts and marks as they are now, and putting them back after a
    // transaction that did not commit. Unlike ReloadCache this keeps what was changed before the
    // transaction and not yet written (the element counts a battle saves every few floors); the
    // sink hears each element material whose count goes back.
    class CacheState {
        friend class ExpandableItemTransactionTable;
        struct Saved {
            std::shared_ptr<ExpandableItemTransactionData> record;
            int64_t num;
            bool isUpdate;
        };
        std::vector<Saved> mSaved;
    };
    CacheState KeepCacheState() const;
    void RestoreCacheState(const CacheState& state);
    // Writes the marked cached records (every cached record in merge mode), ascending by item id,
    // in as few statements as the batch size allows. The element materials among them are told
    // to the sink first. A mark is cleared only once its row is written, so after a failure the
    // rows still marked go out with the next SaveCache.
    void SaveCache();

    // The shared cached record, or a fresh uncached one; nullptr for id 0 or a missing row.
    std::shared_ptr<ExpandableItemTransactionData> FindRecord(int itemId);
    // As FindRecord, but a missing row throws MissingTransactionRowError.
    std::shared_ptr<ExpandableItemTransactionData> GetRecord(int itemId);
    // A detached copy, for code that holds the table as its base; changes to it are not shared.
    std::optional<ExpandableItemTransactionData> SelectFromPrimaryKey(int itemId) override;
    // Only in merge mode; the stock is never read whole otherwise, so this throws then.
    std::vector<ExpandableItemTransactionData> SelectAll() override;
    // Items of the kind with a count above 0, ascending by item id: for kind 1 the shared cached
    // records (nothing before InitCache), for others fresh records with their master records.
    std::vector<std::shared_ptr<ExpandableItemTransactionData>> SelectFromItemKind(int kind);

    // The write rule: nothing for a key of 0 or less; outside a merge only a marked record is
    // written, an element material told to the sink first; the mark is cleared after the write.
    void Update(ExpandableItemTransactionData& data);
    void Update(const ExpandableItemTransactionData& data) override;

    ExpandableItemTransactionData PutData(const DataRow& row) override;
    ExpandableItemMasterData PutMasterData(const DataRow& row) const;

    // Copies every old row unconditionally and silently; merge mode ends also when a step fails.
    void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) override;

    int64_t GetBigBagNum() override;

private:
    struct MargeSource {};
    ExpandableItemTransactionTable(SqliteDatabase& db, MargeSource);

    void LoadCache();
    void Write(const std::vector<ExpandableItemTransactionData*>& records);
    void Tell(const ExpandableItemTransactionData& data);

    bool mIsMarge = false;
    std::map<int, std::shared_ptr<ExpandableItemTransactionData>> mDictionary;
    MaterialChangeSink* mSink = nullptr;
};
