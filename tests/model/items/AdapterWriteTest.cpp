/*
 * Pins down when a change made through an adapter reaches the database and which status notices it
 * causes. The central test runs seven update operations on seven kinds of item and compares the
 * stored row before the operation, after it and after Save. Notices are collected in the fixture's
 * sink, which the tests clear or read at chosen points. The remaining tests follow single paths:
 * delayed level writes, deletion with renumbering, rereading a row, full lists and refused
 * operations.
 */
#include "model/items/BaseDataAdapter.h"

#include "data/tables/player/ItemChipTransactionTable.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/player/PassiveSkillTransactionTable.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/ItemChipDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/OtherItemDataAdapter.h"
#include "model/items/ShopCoinDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "model/items/TalentDataAdapter.h"
#include "tests/model/items/ItemTestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// One placed thing of every kind: the worn sword 1, member 1 in party slot 1, skill chip 1 in
// chip slot 2, item chip 3 in item slot 1.
class AdapterWriteTest : public itemtest::ItemTest {
protected:
    // The four placed things are what makes notices possible: an unplaced sword, for example,
    // causes none when it is taken off. Swords 2 and 3 are spare pieces for the deletion and copy
    // tests. Item chip rows already exist in the fixture's data, so chip 3 is placed with an
    // update instead of an insert.
    void SeedOwned(SqliteDatabase& db) override {
        InsertEquip(db, 1, SWORD, 1, "2026-01-01 00:00:00.000");
        InsertEquip(db, 2, SWORD, 999, "2026-01-02 00:00:00.000");
        InsertEquip(db, 3, SWORD, 999, "2026-01-03 00:00:00.000");
        MemberTransactionData member;
        member.id = 1;
        member.memberId = FIGHTER;
        member.optionIds = "3.0.0";
        member.optionValues = "4.0.0";
        member.slotId = 1;
        member.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<MemberTransactionData>{member});
        SkillChipTransactionData chip;
        chip.id = 1;
        chip.chipId = SLASH;
        chip.slotId = 2;
        chip.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<SkillChipTransactionData>{chip});
        Exec(db, "UPDATE ItemChipTransaction SET slotId = 1 WHERE chipId = 3;");
    }

    // Rereads the row from the table and joins the fields an operation might touch into one
    // string. Comparing two such strings tells whether anything was written, without naming the
    // field. A column missing from the text would make a write to it invisible. The worn place is
    // covered by partsId.
    static std::string EquipRowText() {
        const auto row = Equips().SelectFromPrimaryKey(1).value();
        std::ostringstream out;
        out << row.rank << "," << row.level << "," << row.levelLimit << "," << row.grade << ","
            << row.gradeValue << "," << row.optionIds << "," << row.optionValues << "," << row.materialId
            << "," << row.nicknameId << "," << row.lockFlg << "," << row.partsId;
        return out.str();
    }
    static std::string MemberRowText() {
        const auto row = MyDatabase::Instance().GetMemberTransactionTable()->SelectFromPrimaryKey(1).value();
        std::ostringstream out;
        out << row.rank << "," << row.level << "," << row.levelLimit << "," << row.grade << ","
            << row.gradeValue << "," << row.optionIds << "," << row.optionValues << "," << row.lockFlg << ","
            << row.slotId;
        return out.str();
    }
    // Includes customizeId, which the customize operation changes, and slotId for taking the chip
    // off.
    static std::string SkillChipRowText() {
        const auto row =
            MyDatabase::Instance().GetSkillChipTransactionTable()->SelectFromPrimaryKey(1).value();
        std::ostringstream out;
        out << row.rank << "," << row.level << "," << row.levelLimit << "," << row.grade << ","
            << row.gradeValue << "," << row.customizeId << "," << row.lockFlg << "," << row.slotId;
        return out.str();
    }
    // Covers the three columns an item chip can change here: level, slot and the created flag.
    static std::string ItemChipRowText() {
        const auto row =
            MyDatabase::Instance().GetItemChipTransactionTable()->SelectFromPrimaryKey(3).value();
        return std::to_string(row.level) + "," + std::to_string(row.slotId) + "," +
               std::to_string(row.releaseFlg);
    }
    // Stackables and coin shop entries share this text, as both work on the stored count of item
    // 2.
    std::string StockText() { return std::to_string(StoredNum(2)); }
    // Searches by skillId and returns "missing" when no row matches, so a row that vanished would
    // count as a change instead of ending the test.
    static std::string TalentRowText() {
        for (const auto& row : MyDatabase::Instance().GetPassiveSkillTransactionTable()->SelectAll()) {
            if (row.skillId == TALENT_CAPPED) {
                return std::to_string(row.level);
            }
        }
        return "missing";
    }
};

// The moment at which the stored text first differs from the text before the operation.
enum class Written { Never, AtOnce, AtSave };

// Turns the value into words so that a failed comparison prints readable text instead of a number.
const char* Name(Written w) {
    switch (w) {
    case Written::Never:
        return "never";
    case Written::AtOnce:
        return "at once";
    default:
        return "at save";
    }
}

// A change in the write timing of one adapter shows up as a single failing cell, named by kind and
// operation in the failure message.
TEST_F(AdapterWriteTest, WriteMatrixOfEveryAdapter) {
    // The factory gives each cell a new adapter, so no pending change is carried from one
    // operation to the next. The tab and item id together find the item to work on, and stored
    // reads back its row.
    struct Kind {
        std::string name;
        std::function<std::unique_ptr<BaseDataAdapter>()> make;
        int tab;
        int itemId;
        std::function<std::string()> stored;
    };
    const std::vector<Kind> kinds{
        {"equipment", [] { return std::make_unique<EquipItemDataAdapter>(); }, 0, 1, EquipRowText},
        {"member", [] { return std::make_unique<MemberDataAdapter>(); }, 0, 1, MemberRowText},
        {"skill chip", [] { return std::make_unique<SkillChipDataAdapter>(); }, 0, 1, SkillChipRowText},
        {"item chip", [] { return std::make_unique<ItemChipDataAdapter>(); }, 1, 3, ItemChipRowText},
        {"stackable", [] { return std::make_unique<OtherItemDataAdapter>(); }, 0, 2,
         [this] { return StockText(); }},
        {"talent", [] { return std::make_unique<TalentDataAdapter>(); }, 0, TALENT_CAPPED, TalentRowText},
        {"coin shop", [] { return std::make_unique<ShopCoinDataAdapter>(); }, 0, 2,
         [this] { return StockText(); }},
    };
    using Op = std::function<void(BaseDataAdapter&, BaseData&)>;
    // The position in this list is the column index into the matrix, so both must be reordered or
    // extended together. The values have to differ from what is stored, since writing an equal
    // value would look like no write. Keep "slot off" last: rows are not reset between operations,
    // and an earlier removal would leave the others working on an unplaced item.
    const std::vector<std::pair<std::string, Op>> ops{
        {"rank", [](BaseDataAdapter& a, BaseData& i) { a.UpdateItemRank(i, 2); }},
        {"level", [](BaseDataAdapter& a, BaseData& i) { a.UpdateItemLevel(i, 5, 1); }},
        {"grade", [](BaseDataAdapter& a, BaseData& i) { a.UpdateItemGrade(i, 1, 7); }},
        {"option", [](BaseDataAdapter& a, BaseData& i) { a.UpdateItemOption(i, 1, 3, 9); }},
        {"customize", [](BaseDataAdapter& a, BaseData& i) { a.UpdateItemCustomize(i, 0, 1); }},
        {"lock", [](BaseDataAdapter& a, BaseData& i) { a.UpdateItemLock(i, 1); }},
        {"slot off", [](BaseDataAdapter& a, BaseData& i) { a.UpdateItemSlotId(i, 999); }},
    };
    struct Expected {
        Written written;
        std::vector<std::string> notices; // from the operation and the following Save
    };
    using W = Written;
    // Level is the one operation that waits for Save, in the adapters that store it at all. A lock
    // is written at once but causes no notice. Taking a thing off names the freed place, such as
    // "takeoff chip slot 2", and not the item. Stackables and coin shop entries accept every
    // operation and store none of them.
    const std::map<std::string, std::vector<Expected>> matrix{
        {"equipment",
         {{W::AtOnce, {"equip 1"}},
          {W::AtSave, {"equip 1"}},
          {W::AtOnce, {"equip 1"}},
          {W::AtOnce, {"equip 1"}},
          {W::AtOnce, {"equip 1"}},
          {W::AtOnce, {}},
          {W::AtOnce, {"takeoff equip kind 1"}}}},
        {"member",
         {{W::AtOnce, {"member 1"}},
          {W::AtSave, {"member 1"}},
          {W::AtOnce, {"member 1"}},
          {W::Never, {}},
          {W::Never, {}},
          {W::AtOnce, {}},
          {W::AtOnce, {"takeoff member slot 1"}}}},
        {"skill chip",
         {{W::AtOnce, {"chip 1"}},
          {W::AtSave, {"chip 1"}},
          {W::AtOnce, {"chip 1"}},
          {W::Never, {}},
          {W::AtOnce, {"chip 1"}},
          {W::AtOnce, {}},
          {W::AtOnce, {"takeoff chip slot 2"}}}},
        {"item chip",
         {{W::Never, {}},
          {W::AtSave, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::AtOnce, {}}}},
        {"stackable",
         {{W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}}}},
        // Save always writes the talent row and tells the status, whatever changed before.
        {"talent",
         {{W::Never, {"talent 1"}},
          {W::AtSave, {"talent 1"}},
          {W::Never, {"talent 1"}},
          {W::Never, {"talent 1"}},
          {W::Never, {"talent 1"}},
          {W::Never, {"talent 1"}},
          {W::Never, {"talent 1"}}}},
        {"coin shop",
         {{W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}},
          {W::Never, {}}}},
    };

    for (const Kind& kind : kinds) {
        for (std::size_t o = 0; o < ops.size(); ++o) {
            // Listing again for every cell also reads the rows as the previous operation left
            // them.
            std::unique_ptr<BaseDataAdapter> adapter = kind.make();
            std::vector<std::unique_ptr<BaseData>> items = adapter->GetItemDataList(kind.tab);
            // The pointer refers into the list above, which stays alive until the end of the loop
            // body.
            BaseData* item = nullptr;
            for (auto& candidate : items) {
                if (candidate->ItemId() == kind.itemId) {
                    item = candidate.get();
                }
            }
            ASSERT_NE(item, nullptr) << kind.name;
            // Cleared after the listing, so that what is compared below comes from the operation
            // and Save.
            mSink.mNotices.clear();
            const std::string before = kind.stored();
            ops[o].second(*adapter, *item);
            const std::string afterOp = kind.stored();
            adapter->Save(*item);
            const std::string afterSave = kind.stored();

            // A change seen right after the operation wins, even if Save writes the row again.
            // Never means that the text stayed the same: the talent row is rewritten with equal
            // values by Save and still counts as Never in six of its seven columns.
            const Written written = afterOp != before     ? Written::AtOnce
                                    : afterSave != before ? Written::AtSave
                                                          : Written::Never;
            const Expected& expected = matrix.at(kind.name)[o];
            EXPECT_EQ(Name(written), std::string(Name(expected.written))) << kind.name << " " << ops[o].first;
            // Comparing the whole vector also catches a duplicate notice or a wrong order.
            EXPECT_EQ(mSink.mNotices, expected.notices) << kind.name << " " << ops[o].first;
        }
    }
}

// Two level changes in a row end in one write of the last value and one notice. The object itself
// shows level 4 before anything is stored. Save clears the pending mark, which is why the second
// call adds no notice.
TEST_F(AdapterWriteTest, LevelWritesOnceAtSaveAndASecondSaveWritesNothing) {
    EquipItemDataAdapter adapter;
    std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
    BaseData& worn = *items[0];
    adapter.UpdateItemLevel(worn, 3, 0);
    adapter.UpdateItemLevel(worn, 4, 0);
    EXPECT_EQ(worn.Level(), 4);
    EXPECT_TRUE(mSink.mNotices.empty());
    adapter.Save(worn);
    EXPECT_EQ(Equips().SelectFromPrimaryKey(1)->level, 4);
    EXPECT_EQ(mSink.mNotices, (std::vector<std::string>{"equip 1"}));
    adapter.Save(worn);
    EXPECT_EQ(mSink.mNotices.size(), 1u);
}

// DeleteItem takes the item to remove and the id of another piece to follow, and returns the id
// that piece has after the renumbering. Callers holding ids must use the returned one, because the
// old id may no longer exist.
TEST_F(AdapterWriteTest, DeletingRenumbersAndTakesAWornPieceOffFirst) {
    EquipItemDataAdapter adapter;
    std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(items[0]->ItemId(), 1);
    // The worn sword 1 is consumed; sword 3 moves into the gap.
    EXPECT_EQ(adapter.DeleteItem(*items[0], 3), 1);
    EXPECT_EQ(mSink.mNotices, (std::vector<std::string>{"takeoff equip kind 1"}));
    // The worn mark must go with the deleted piece. If it stayed on id 1, sword 3 would count as
    // worn after moving into that id.
    EXPECT_TRUE(Equips().SelectNowEquip().empty());
    EXPECT_EQ(Equips().SelectAll().size(), 2u);

    // Sword 2 is older than the former sword 3, which now has id 1 and so stands second. Deleting
    // it moves sword 2 to id 1. No notice follows, as neither piece is worn.
    mSink.mNotices.clear();
    std::vector<std::unique_ptr<BaseData>> rest = adapter.GetItemDataList(0);
    ASSERT_EQ(rest[1]->ItemId(), 1);
    EXPECT_EQ(adapter.DeleteItem(*rest[1], 2), 1);
    EXPECT_TRUE(mSink.mNotices.empty());
}

// Sword 2 is of the same kind as the worn sword 1. A take-off notice names the kind, so sending
// one for sword 2 would strip the wrong piece from the status. Moving a member from slot 1 to slot
// 2 is no removal and reports the member instead.
TEST_F(AdapterWriteTest, TakingOffAnUnwornPieceLeavesTheWornOneInTheStatus) {
    EquipItemDataAdapter adapter;
    std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
    adapter.UpdateItemSlotId(*items[1], 999);
    EXPECT_TRUE(mSink.mNotices.empty());
    MemberDataAdapter members;
    std::vector<std::unique_ptr<BaseData>> party = members.GetItemDataList(0);
    members.UpdateItemSlotId(*party[0], 2);
    EXPECT_EQ(mSink.mNotices, (std::vector<std::string>{"member 1"}));
}

// Each listing returns objects with their own copy of the row. The lock set through the second
// list reaches the database but not the first list's object, until ResetTransaction reads the row
// again. Index 1 is the same sword in both lists.
TEST_F(AdapterWriteTest, ResetTransactionTakesOverTheStoredLock) {
    EquipItemDataAdapter adapter;
    std::vector<std::unique_ptr<BaseData>> kept = adapter.GetItemDataList(0);
    std::vector<std::unique_ptr<BaseData>> other = adapter.GetItemDataList(0);
    adapter.UpdateItemLock(*other[1], 1);
    EXPECT_EQ(kept[1]->LockFlg(), 0);
    adapter.ResetTransaction(*kept[1]);
    EXPECT_EQ(kept[1]->LockFlg(), 1);
}

// AddItem writes the new id into the object it is given: three swords exist, so the copy becomes
// 4.
TEST_F(AdapterWriteTest, AddingToAFullEquipmentKindIsRefused) {
    EquipItemDataAdapter adapter;
    std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
    std::unique_ptr<BaseData> copy = items[1]->Copy(0, 0, 0, 0, 0);
    ASSERT_TRUE(adapter.AddItem(*copy));
    EXPECT_EQ(copy->ItemId(), 4);
    EXPECT_EQ(Equips().SelectAll().size(), 4u);

    const int limit = Define::MAX_LIST_ITEM_NUM();
    // Update also creates rows with ids not yet in the table, which fills the kind from 5 up to
    // the limit without going through AddItem.
    for (int id = 5; id <= limit; ++id) {
        EquipItemTransactionData row = EquipRow(id, SWORD, 1, 1);
        row.registerDate = "2026-02-01 00:00:00.000";
        Equips().Update(row);
    }
    std::unique_ptr<BaseData> overflow = items[1]->Copy(0, 0, 0, 0, 0);
    EXPECT_FALSE(adapter.AddItem(*overflow));
    // The refused addition must leave no row behind, so the count stays at the limit.
    EXPECT_EQ(static_cast<int>(Equips().SelectAll().size()), limit);
}

// Adding means something different per adapter: an item chip gets its created flag set in the
// existing row, a shop entry raises a stock, and stackables throw for both adding and deleting.
// Deleting an item chip returns 0.
TEST_F(AdapterWriteTest, ChipCreationBuyingAndStackableRefusals) {
    ItemChipDataAdapter chips;
    std::vector<std::unique_ptr<BaseData>> heal = chips.GetItemDataList(0);
    ASSERT_EQ(heal.size(), 1u);
    EXPECT_FALSE(heal[0]->IsReleased());
    EXPECT_TRUE(chips.AddItem(*heal[0]));
    EXPECT_TRUE(MyDatabase::Instance().GetItemChipTransactionTable()->SelectFromPrimaryKey(4)->releaseFlg);
    EXPECT_EQ(chips.DeleteItem(*heal[0], 4), 0);

    SetStock(2, 5);
    ShopCoinDataAdapter shop;
    std::vector<std::unique_ptr<BaseData>> entries = shop.GetItemDataList(0);
    BaseData* stones = nullptr;
    for (auto& entry : entries) {
        if (entry->ItemId() == 2) {
            stones = entry.get();
        }
    }
    ASSERT_NE(stones, nullptr);
    // HaveNum of a shop entry is the size of the pack, not the stock of 5 set above.
    EXPECT_EQ(stones->HaveNum(), 3);
    EXPECT_TRUE(shop.AddItem(*stones));
    // 5 in stock plus a pack of 3 gives 8. Both the stored count and the loaded record are
    // checked, because a purchase has to keep the two equal.
    EXPECT_EQ(StoredNum(2), 8);
    EXPECT_EQ(Stock().FindRecord(2)->GetNum(), 8);

    OtherItemDataAdapter stackables;
    std::vector<std::unique_ptr<BaseData>> items = stackables.GetItemDataList(0);
    ASSERT_FALSE(items.empty());
    EXPECT_THROW(stackables.AddItem(*items[0]), engine::GameError);
    EXPECT_THROW(stackables.DeleteItem(*items[0], 1), engine::GameError);
}

} // namespace
