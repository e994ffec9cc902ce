/*
 * Checks item stock that is changed in memory and written to the player database later, from
 * single records up to the shared material holder. Add and Draw change a record and set isUpdate;
 * Update or SaveCache then writes marked records, and a sink hears about items 101 to 106. The
 * table tests read rows back with plain SQL, so the cached and the stored count can be compared at
 * each point. The holder tests reach the same data through singletons, which are opened before
 * each test body and reset after it.
 */
#include "data/tables/player/FooterMaterialHolder.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/MissingTransactionRowError.h"
#include "foundation/Define.h"
#include "tests/data/tables/player/PlayerFixture.h"

#include <limits>
#include <vector>

namespace {

constexpr int64_t MAX = Define::MAX_ITEM_NUM;

// The mark follows the amount, not the result. Adding 1 at MAX leaves the count at MAX yet marks
// the record, while a zero or negative amount changes and marks nothing. MAX - 2 plus 5 stops at
// MAX, and 3 minus 10 stops at 0.
TEST(StockRecordTest, AddSaturatesDrawFloorsAndOnlyEffectiveChangesMark) {
    struct Case {
        int64_t start;
        bool add;
        int64_t n;
        int64_t expected;
        bool marked;
    };
    const std::vector<Case> cases = {
        {5, true, 0, 5, false},        {5, true, -5, 5, false}, {5, false, 0, 5, false},
        {5, false, -5, 5, false},      {5, true, 3, 8, true},   {MAX, true, 1, MAX, true},
        {MAX - 2, true, 5, MAX, true}, {3, false, 10, 0, true}, {10, false, 3, 7, true},
        {3, true, MAX, MAX, true},
    };
    for (const Case& c : cases) {
        ExpandableItemTransactionData record(101, c.start);
        c.add ? record.Add(c.n) : record.Draw(c.n);
        EXPECT_EQ(record.GetNum(), c.expected) << c.start << (c.add ? " + " : " - ") << c.n;
        EXPECT_EQ(record.isUpdate, c.marked) << c.start << (c.add ? " + " : " - ") << c.n;
    }
    // A row without the expected columns must raise an error rather than leave a half-filled
    // record.
    ExpandableItemTransactionData record(1, 0);
    EXPECT_THROW(record.PutData(DataRow()), engine::GameError);
}

class StockCacheTest : public PlayerFixture {
protected:
    // Item 300 starts at 0 and the others at 20, so the kind lookups can show that items with no
    // stock are left out.
    StockCacheTest() {
        // Kind 1: the six element materials and item 100; item 107 and 300 are of other kinds.
        for (int itemId : {100, 101, 102, 103, 104, 105, 106, 107, 300}) {
            ExpandableItemMasterData master;
            master.id = itemId;
            master.kind = itemId == 107 ? 2 : itemId == 300 ? 3 : 1;
            Insert(master);
            Insert(ExpandableItemTransactionData(itemId, itemId == 300 ? 0 : 20));
        }
    }

    // Reads the row by SQL instead of through mTable, so unwritten changes in cached records don't
    // show here.
    int64_t Stored(int itemId) {
        return std::stoll(
            Text("SELECT num FROM ExpandableItemTransaction WHERE itemId = " + std::to_string(itemId) + ";"));
    }

    // Changes a row without the table's knowledge; a later write of that item by the table would
    // replace the planted value.
    void Tamper(int itemId, int64_t num) {
        Db().ExecuteNonQuery("UPDATE ExpandableItemTransaction SET num = ? WHERE itemId = ?;", {num, itemId});
    }

    // Records each message together with the item's stored count at that moment, which shows
    // whether the sink is told before or after the row is written. The test pointer has to be set
    // before the first message arrives.
    struct Heard : MaterialChangeSink {
        StockCacheTest* test;
        std::vector<std::pair<int, int64_t>> news;
        std::vector<int64_t> storedThen;
        void OnMaterialWrite(int itemId, int64_t num) override {
            news.emplace_back(itemId, num);
            storedThen.push_back(test->Stored(itemId));
        }
    };

    ExpandableItemTransactionTable mTable{Db()};
};

TEST_F(StockCacheTest, LookupsOfCachedItemsShareOneRecord) {
    EXPECT_NE(mTable.FindRecord(101), mTable.FindRecord(101)); // before the cache, fresh records
    // Without the cache the kind lookup finds nothing, even though matching rows exist in the
    // database.
    EXPECT_TRUE(mTable.SelectFromItemKind(1).empty());
    mTable.InitCache();
    EXPECT_EQ(mTable.FindRecord(101), mTable.FindRecord(101));
    // Item 107 is outside the cached set, so each lookup builds its own record even after
    // InitCache. A change to one such record is not seen through another and has to be written
    // with Update.
    EXPECT_NE(mTable.FindRecord(107), mTable.FindRecord(107));
    EXPECT_EQ(mTable.FindRecord(0), nullptr);
    EXPECT_FALSE(mTable.SelectFromPrimaryKey(0).has_value());
    EXPECT_EQ(mTable.FindRecord(999), nullptr);
    EXPECT_THROW(mTable.GetRecord(999), MissingTransactionRowError);

    // Drawing all 20 empties item 102, so the list for kind 1 falls from seven items to six and
    // the remaining ones stay in id order.
    mTable.GetRecord(102)->Draw(20);
    std::vector<std::shared_ptr<ExpandableItemTransactionData>> listed = mTable.SelectFromItemKind(1);
    ASSERT_EQ(listed.size(), 6u);
    EXPECT_EQ(listed[0]->itemId, 100);
    EXPECT_EQ(listed[1]->itemId, 101);
    // The list hands out the cached records themselves, so adding 1 here makes the next GetRecord
    // show 21.
    listed[1]->Add(1);
    EXPECT_EQ(mTable.GetRecord(101)->GetNum(), 21);

    ASSERT_EQ(mTable.SelectFromItemKind(2).size(), 1u);
    EXPECT_EQ(mTable.SelectFromItemKind(2)[0]->masterData->id, 107);
    EXPECT_TRUE(mTable.SelectFromItemKind(3).empty());
    // Reading the whole table is refused outside merge mode.
    EXPECT_THROW(mTable.SelectAll(), engine::GameError);
}

TEST_F(StockCacheTest, SaveCacheWritesOnlyMarkedRowsAndTellsElementMaterialsFirst) {
    Heard heard;
    heard.test = this;
    mTable.SetMaterialSink(&heard);
    mTable.InitCache();
    mTable.SaveCache();
    EXPECT_TRUE(heard.news.empty());

    Tamper(104, 999); // an unmarked record must not overwrite this
    // Item 100 gets Add(0), which doesn't mark it, and 104 is left out. The others gain their
    // distance from 100, so 103 goes from 20 to 23.
    for (int itemId : {100, 101, 102, 103, 105, 106}) {
        mTable.GetRecord(itemId)->Add(itemId - 100);
    }
    mTable.SaveCache();
    EXPECT_EQ(heard.news,
              (std::vector<std::pair<int, int64_t>>{{101, 21}, {102, 22}, {103, 23}, {105, 25}, {106, 26}}));
    // Every stored count is still 20 when the sink hears the new one, so each message comes before
    // its own row is written.
    EXPECT_EQ(heard.storedThen, (std::vector<int64_t>{20, 20, 20, 20, 20}));
    EXPECT_EQ(Stored(100), 20);
    EXPECT_EQ(Stored(103), 23);
    EXPECT_EQ(Stored(104), 999);
    EXPECT_FALSE(mTable.GetRecord(103)->isUpdate);

    heard.news.clear();
    mTable.SaveCache();
    EXPECT_TRUE(heard.news.empty());
}

TEST_F(StockCacheTest, UpdateTellsOnlyElementMaterialsAndSkipsUnmarkedRecords) {
    Heard heard;
    heard.test = this;
    mTable.SetMaterialSink(&heard);
    // There is no InitCache here, so Update has to work on records that don't belong to the cache.
    // The first call meets an unmarked record and sends no news; the second writes 25 and clears
    // the mark. Only 103 is an element material, so it alone is reported.
    for (int itemId : {100, 103, 107}) {
        std::shared_ptr<ExpandableItemTransactionData> record = mTable.GetRecord(itemId);
        mTable.Update(*record);
        EXPECT_EQ(Stored(itemId), 20);
        record->Add(5);
        mTable.Update(*record);
        EXPECT_EQ(Stored(itemId), 25);
        EXPECT_FALSE(record->isUpdate);
    }
    EXPECT_EQ(heard.news, (std::vector<std::pair<int, int64_t>>{{103, 25}}));
    EXPECT_EQ(heard.storedThen, (std::vector<int64_t>{20}));
}

TEST_F(StockCacheTest, FailedWriteLeavesTheMarkForTheNextSave) {
    mTable.InitCache();
    mTable.GetRecord(101)->Add(1);
    mTable.GetRecord(105)->Add(2);
    // The trigger aborts each insert into the table, which makes SaveCache and Update fail in the
    // middle of their work.
    Db().ExecuteNonQuery(
        "CREATE TRIGGER fail_write BEFORE INSERT ON ExpandableItemTransaction BEGIN SELECT RAISE(ABORT, "
        "'injected'); END;");
    EXPECT_THROW(mTable.SaveCache(), SqliteException);
    // Marks may be cleared only once the write has succeeded. If they were cleared earlier, the
    // next save would skip these records and the changes would be lost.
    EXPECT_TRUE(mTable.GetRecord(101)->isUpdate);
    EXPECT_TRUE(mTable.GetRecord(105)->isUpdate);
    EXPECT_EQ(Stored(101), 20);

    // This is the cached record of item 102, so after the failed Update it is still marked and the
    // later SaveCache picks it up along with 101 and 105.
    std::shared_ptr<ExpandableItemTransactionData> single = mTable.GetRecord(102);
    single->Add(1);
    EXPECT_THROW(mTable.Update(*single), SqliteException);
    EXPECT_TRUE(single->isUpdate);

    Db().ExecuteNonQuery("DROP TRIGGER fail_write;");
    mTable.SaveCache();
    EXPECT_EQ(Stored(101), 21);
    EXPECT_EQ(Stored(102), 21);
    EXPECT_EQ(Stored(105), 22);
    EXPECT_FALSE(mTable.GetRecord(101)->isUpdate);
}

TEST_F(StockCacheTest, InitCacheAgainSavesMarkedChangesFirst) {
    mTable.InitCache();
    std::shared_ptr<ExpandableItemTransactionData> before = mTable.GetRecord(106);
    before->Draw(5);
    // A second InitCache writes 20 - 5 = 15 before it rebuilds the cache. The rebuilt cache holds
    // new records, so pointers taken earlier, such as before, are no longer connected to it.
    mTable.InitCache();
    EXPECT_EQ(Stored(106), 15);
    EXPECT_NE(mTable.GetRecord(106), before);
    EXPECT_EQ(mTable.GetRecord(106)->GetNum(), 15);
}

TEST_F(StockCacheTest, ReloadCacheDropsUnwrittenChangesAndTellsTheStoredCounts) {
    mTable.InitCache();
    std::shared_ptr<ExpandableItemTransactionData> spent = mTable.GetRecord(101);
    spent->Draw(5);
    mTable.GetRecord(100)->Add(3);
    Heard heard;
    heard.test = this;
    mTable.SetMaterialSink(&heard);
    // Unlike InitCache, this throws marked changes away. All six element materials are told,
    // including those that never changed, while item 100 goes back to 20 without a message.
    mTable.ReloadCache();
    EXPECT_EQ(mTable.GetRecord(101)->GetNum(), 20);
    EXPECT_FALSE(mTable.GetRecord(101)->isUpdate);
    EXPECT_NE(mTable.GetRecord(101), spent);
    EXPECT_EQ(heard.news, (std::vector<std::pair<int, int64_t>>{
                              {101, 20}, {102, 20}, {103, 20}, {104, 20}, {105, 20}, {106, 20}}));
    // Nothing of the dropped changes reaches the database later.
    mTable.SaveCache();
    // InitCache would write any change that was still marked, so the counts of 20 below show that
    // none survived the reload.
    mTable.InitCache();
    EXPECT_EQ(Stored(101), 20);
    EXPECT_EQ(Stored(100), 20);
    // The sink is detached because heard ends with this body while mTable, a fixture member, lives
    // on.
    mTable.SetMaterialSink(nullptr);
}

// After a transaction that did not commit: what it changed goes back, what was changed before it
// and not yet written stays marked for the next save.
TEST_F(StockCacheTest, RestoredCacheStateKeepsEarlierUnwrittenChangesAndTellsWhatWentBack) {
    mTable.InitCache();
    mTable.GetRecord(102)->Add(4);
    // Taken while 102 stands at 24 and is marked but unwritten; the restore has to bring back both
    // the count and the mark.
    const ExpandableItemTransactionTable::CacheState kept = mTable.KeepCacheState();
    {
        // The scope ends without a commit, so the row that Update writes for item 100 goes back to
        // 20. Its cached record still says 23 with the mark cleared, which is why the cache needs
        // a restore of its own.
        DbTransaction scope(Db());
        mTable.GetRecord(101)->Draw(5);
        mTable.GetRecord(102)->Add(1);
        std::shared_ptr<ExpandableItemTransactionData> written = mTable.GetRecord(100);
        written->Add(3);
        mTable.Update(*written);
    }
    Heard heard;
    heard.test = this;
    mTable.SetMaterialSink(&heard);
    mTable.RestoreCacheState(kept);
    // Only element materials whose count went back are told: 101 from 15 to 20 and 102 from 25 to
    // 24. Item 100 is restored silently.
    EXPECT_EQ(heard.news, (std::vector<std::pair<int, int64_t>>{{101, 20}, {102, 24}}));
    EXPECT_EQ(mTable.GetRecord(100)->GetNum(), 20);
    EXPECT_FALSE(mTable.GetRecord(100)->isUpdate);
    EXPECT_EQ(Stored(100), 20);
    EXPECT_EQ(mTable.GetRecord(101)->GetNum(), 20);
    EXPECT_FALSE(mTable.GetRecord(101)->isUpdate);
    EXPECT_EQ(mTable.GetRecord(102)->GetNum(), 24);
    EXPECT_TRUE(mTable.GetRecord(102)->isUpdate);
    mTable.SaveCache();
    EXPECT_EQ(Stored(101), 20);
    EXPECT_EQ(Stored(102), 24);
    mTable.SetMaterialSink(nullptr);
}

TEST_F(StockCacheTest, MergeWritesEveryOldRowSilently) {
    TempDir oldDir;
    std::filesystem::path oldPath = oldDir.EmptyDatabase("old.db");
    SqliteDatabase oldDb(oldPath);
    oldDb.ExecuteNonQuery(ExpandableItemTransactionData::Schema().CreateTableSql());
    // Item 500 has no master data here, yet its row must be merged too. Each old count is the id
    // plus 1000, so a merged row is easy to tell from the stored 20.
    for (int itemId : {101, 107, 500}) {
        const ExpandableItemTransactionData row(itemId, itemId + 1000);
        oldDb.ExecuteNonQuery(ExpandableItemTransactionData::Schema().ReplaceSql(),
                              ExpandableItemTransactionData::Schema().Values(row));
    }
    Heard heard;
    heard.test = this;
    mTable.SetMaterialSink(&heard);
    mTable.MargeData(1, 2, oldDb);
    EXPECT_TRUE(heard.news.empty());
    EXPECT_EQ(Stored(101), 1101);
    EXPECT_EQ(Stored(107), 1107);
    EXPECT_EQ(Stored(500), 1500);
    EXPECT_EQ(Stored(102), 20);
    EXPECT_THROW(mTable.SelectAll(), engine::GameError); // merge mode is over

    // This database has no item table, so the merge fails partway. SelectAll must be refused again
    // afterwards, which shows that merge mode ends on an exception as well.
    SqliteDatabase missing(oldDir.EmptyDatabase("empty.db"));
    EXPECT_THROW(mTable.MargeData(1, 2, missing), SqliteException);
    EXPECT_THROW(mTable.SelectAll(), engine::GameError);
}

class HolderTest : public StockCacheTest {
protected:
    struct Listener : FooterMaterialHolderListener {
        std::vector<std::pair<int, int64_t>> news;
        std::function<void()> onNews;
        void OnChangedFooterMaterial(int itemId, int64_t material) override {
            news.emplace_back(itemId, material);
            // The news is stored before the hook runs, so a listener that removes itself in the
            // hook has still recorded this message.
            if (onNews) {
                onNews();
            }
        }
    };

    // Opens the shared tables on the fixture's database file through a separate SqliteDatabase
    // object.
    HolderTest() { MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(mPath)); }

    ~HolderTest() override {
        // The holder and the tables are singletons that outlast a test, so listeners and cached
        // counts must be dropped here. The holder is reset while its tables are still open.
        FooterMaterialHolder::Instance().Reset();
        MyDatabase::Instance().CloseTables();
    }
};

TEST_F(HolderTest, ChangesBeforeInitRaise) {
    // Changing a count needs Init first, but reading works without it: index 0 is item 101 with
    // its stored 20.
    EXPECT_THROW(FooterMaterialHolder::AddFooterMaterial(101, 5), engine::GameError);
    EXPECT_EQ(FooterMaterialHolder::GetFooterMaterials()[0], 20);
}

TEST_F(HolderTest, ChangesTellTheNewCountsAndSaveWritesThem) {
    FooterMaterialHolder::Init();
    Listener listener;
    FooterMaterialHolder::AddEventListener(listener);

    // Adding 0 still tells listeners the current count of 20, and taking 50 from 20 stops at 0.
    FooterMaterialHolder::AddFooterMaterial(103, 0);
    FooterMaterialHolder::AddFooterMaterial(101, -50);
    EXPECT_EQ(listener.news, (std::vector<std::pair<int, int64_t>>{{103, 20}, {101, 0}}));
    EXPECT_EQ(Stored(101), 20); // nothing written yet

    listener.news.clear();
    FooterMaterialHolder::AddFooterMaterialAll(5);
    EXPECT_EQ(listener.news, (std::vector<std::pair<int, int64_t>>{
                                 {101, 5}, {102, 25}, {103, 25}, {104, 25}, {105, 25}, {106, 25}}));

    listener.news.clear();
    // All six counts were changed, so saving tells each of them once more; a second save finds
    // nothing marked and stays silent.
    FooterMaterialHolder::Save();
    EXPECT_EQ(listener.news.size(), 6u);
    EXPECT_EQ(Stored(101), 5);
    EXPECT_EQ(Stored(106), 25);

    listener.news.clear();
    FooterMaterialHolder::Save();
    EXPECT_TRUE(listener.news.empty());

    const std::array<int64_t, 6>& first = FooterMaterialHolder::GetFooterMaterials();
    EXPECT_EQ(first[0], 5);
    FooterMaterialHolder::AddFooterMaterial(101, 1);
    const std::array<int64_t, 6>& second = FooterMaterialHolder::GetFooterMaterials();
    // Both calls return the same array, so first now shows 6 instead of 5. A caller that needs the
    // earlier counts has to copy them.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first[0], 6);

    std::vector<IdAndNumPair> have = FooterMaterialHolder::GetHaveMaterialList();
    ASSERT_EQ(have.size(), 6u);
    EXPECT_EQ(have[0].mId, 101);
    EXPECT_EQ(have[0].mNum, 6);
    EXPECT_EQ(have[5].mId, 106);
    EXPECT_TRUE(FooterMaterialHolder::IsOverAllMaterials(0));
    // The limit is inclusive: the lowest count is 6, so 6 passes and 7 fails.
    EXPECT_TRUE(FooterMaterialHolder::IsOverAllMaterials(6));
    EXPECT_FALSE(FooterMaterialHolder::IsOverAllMaterials(7));
    FooterMaterialHolder::RemoveEventListener(listener);
}

// A listener whose lifetime belongs to its game object, so it can disappear without calling
// RemoveEventListener.
class FooterView : public engine::Component, public FooterMaterialHolderListener {
public:
    void OnChangedFooterMaterial(int, int64_t) override { ++calls; }
    int calls = 0;
};

TEST_F(HolderTest, AListenerDestroyedWithoutLeavingIsSkipped) {
    FooterMaterialHolder::Init();
    engine::Engine engine;
    engine::SceneManager::CreateEmptyScene("Menu");
    engine::GameObject& footer = engine::GameObject::Create("Footer");
    FooterMaterialHolder::AddEventListener(footer.AddComponent<FooterView>());
    Listener staying;
    FooterMaterialHolder::AddEventListener(staying);
    engine::Destroy(footer);
    // Destroy only takes full effect when the frame is stepped; after that the holder's entry
    // points to a dead component and must be passed over.
    engine.Step(1.0f / 60.0f);
    FooterMaterialHolder::SetFooterMaterial(102, 7);
    EXPECT_EQ(staying.news, (std::vector<std::pair<int, int64_t>>{{102, 7}}));
    FooterMaterialHolder::RemoveEventListener(staying);
}

TEST_F(HolderTest, ListenersAddedTwiceHearTwiceAndMayLeaveWhileTold) {
    FooterMaterialHolder::Init();
    Listener twice;
    Listener leaving;
    leaving.onNews = [&leaving] { FooterMaterialHolder::RemoveEventListener(leaving); };
    FooterMaterialHolder::AddEventListener(twice);
    FooterMaterialHolder::AddEventListener(leaving);
    // The list is now twice, leaving, twice. The entry after leaving must still be told although
    // leaving removes itself during the round.
    FooterMaterialHolder::AddEventListener(twice);

    FooterMaterialHolder::SetFooterMaterial(102, 7);
    EXPECT_EQ(twice.news.size(), 2u);
    EXPECT_EQ(leaving.news.size(), 1u);

    // Removes one of the two entries, so the next change adds a single message and the total goes
    // from 2 to 3.
    FooterMaterialHolder::RemoveEventListener(twice);
    FooterMaterialHolder::SetFooterMaterial(102, 8);
    EXPECT_EQ(twice.news.size(), 3u);
    EXPECT_EQ(leaving.news.size(), 1u);

    FooterMaterialHolder::ClearEventListener();
    FooterMaterialHolder::SetFooterMaterial(102, 9);
    EXPECT_EQ(twice.news.size(), 3u);
}

} // namespace
