/*
 * Tests the tables of owned equipment, members and skill chips: closing gaps in the ids, the limit
 * on new items, the rule for writes, selling all unlocked items, and the joined reads. Most
 * equipment rows are inserted directly, past the table's own checks, so a test can set up any
 * state, and the table method under test then runs on them. Results are often read through
 * AbstractDbTable, which shows the stored rows without needing master rows. The item limit depends
 * on the stored number of big bags, so tests that add under the limit must store that row first.
 */
#include "data/tables/master/EquipItemSubSpecMasterData.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/player/MissingTransactionRowError.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "foundation/Define.h"
#include "tests/data/tables/player/PlayerFixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

class OwnedItemTablesTest : public PlayerFixture {
protected:
    // Owned equipment whose itemId names the master row; the row's own id is also kept in
    // optionIds so a test can follow a row through a renumbering.
    EquipItemTransactionData Equip(int id, int itemId, int partsId = Define::NO_SLOT, int lockFlg = 0,
                                   std::string date = "2020-01-01 00:00:00.000") {
        EquipItemTransactionData data;
        data.id = id;
        data.itemId = itemId;
        data.partsId = partsId;
        data.lockFlg = lockFlg;
        data.optionIds = "tag" + std::to_string(id);
        data.registerDate = std::move(date);
        return data;
    }

    // The fixed specKind of 7 and the nameId of ten times the id give the joined reads values that
    // cannot be confused with those of a sub spec row.
    void EquipMaster(int id, int kind, std::string basePrices = "1.2.3.4.5.6") {
        EquipItemMasterData master;
        master.id = id;
        master.kind = kind;
        master.specKind = 7;
        master.nameId = id * 10;
        master.basePrices = std::move(basePrices);
        Insert(master);
    }

    // Insert replaces by key, so calling this again changes the number of bags instead of adding a
    // second row.
    void BigBags(int64_t bags) { Insert(ExpandableItemTransactionData(Define::DB_EX_ITEM_ID_BIG_BAG, bags)); }

    // id -> optionIds tag of every row.
    std::map<int, std::string> Rows() {
        // The base class read takes no part in the master join, so rows whose itemId has no master
        // are listed too. Several renumbering tests store just such rows.
        std::map<int, std::string> rows;
        for (const EquipItemTransactionData& row : mEquip.AbstractDbTable::SelectAll()) {
            rows[row.id] = row.optionIds;
        }
        return rows;
    }

    EquipItemTransactionTable mEquip{Db()};
};

// Each hole, lowest first, is filled by the row that then has the highest id, until the ids run
// from 1 without gaps. The result is the id at which the row formerly called oldId can now be
// found, so a caller can keep pointing at the same item.
TEST_F(OwnedItemTablesTest, ResetAllIdsMovesTheHighestIdsIntoTheHoles) {
    struct Case {
        std::vector<int> ids;
        int oldId;
        int expectedResult;
        std::map<int, std::string> expectedRows;
    };
    // With ids 1, 4 and 6 the holes are 2 and 3: row 6 moves to 2, then row 4 moves to 3, so
    // asking for 4 gives 3 and asking for 6 gives 2. A row that stays put returns its own id, and
    // an empty table returns the id it was given.
    const std::vector<Case> cases = {
        {{1, 2, 4, 5}, 5, 3, {{1, "tag1"}, {2, "tag2"}, {3, "tag5"}, {4, "tag4"}}},
        {{1, 2, 4, 5}, 4, 4, {{1, "tag1"}, {2, "tag2"}, {3, "tag5"}, {4, "tag4"}}},
        {{2, 3, 4}, 4, 1, {{1, "tag4"}, {2, "tag2"}, {3, "tag3"}}},
        {{1, 4, 6}, 4, 3, {{1, "tag1"}, {2, "tag6"}, {3, "tag4"}}},
        {{1, 4, 6}, 6, 2, {{1, "tag1"}, {2, "tag6"}, {3, "tag4"}}},
        {{1, 2, 3}, 2, 2, {{1, "tag1"}, {2, "tag2"}, {3, "tag3"}}},
        {{}, 7, 7, {}},
    };
    for (const Case& c : cases) {
        mEquip.DeleteAll();
        for (int id : c.ids) {
            Insert(Equip(id, 1));
        }
        EXPECT_EQ(mEquip.ResetAllIds(c.oldId), c.expectedResult) << "oldId " << c.oldId;
        EXPECT_EQ(Rows(), c.expectedRows) << "oldId " << c.oldId;
    }
}

TEST_F(OwnedItemTablesTest, ResetAllIdsLeavesDenseRowsUntouched) {
    // Insert stores the blank date as it is, while the table's Update would stamp it. A date that
    // is still blank afterwards shows that the row was not sent through Update.
    Insert(Equip(1, 1, Define::NO_SLOT, 0, ""));
    Insert(Equip(2, 1, Define::NO_SLOT, 0, ""));
    mEquip.ResetAllIds();
    for (const EquipItemTransactionData& row : mEquip.AbstractDbTable::SelectAll()) {
        EXPECT_EQ(row.registerDate, "") << "row " << row.id << " was rewritten";
    }
}

TEST_F(OwnedItemTablesTest, FailureInTheMiddleOfAMoveKeepsEveryItem) {
    for (int id : {1, 4, 6}) {
        Insert(Equip(id, 1));
    }
    // The second move (4 -> 3) fails after SQLite has changed the row, inside the statement.
    Db().ExecuteNonQuery(
        "CREATE TRIGGER fail_move AFTER UPDATE ON EquipItemTransaction WHEN NEW.id = 3"
        " BEGIN SELECT RAISE(ABORT, 'injected'); END;");
    // The first move, 6 to 2, has already succeeded when the second one fails.
    EXPECT_THROW(mEquip.ResetAllIds(4), SqliteException);
    std::map<int, std::string> rows = Rows();
    // A multiset keeps duplicates, so an item that was stored twice would be noticed as well as
    // one that was lost.
    std::multiset<std::string> tags;
    for (const auto& [id, tag] : rows) {
        tags.insert(tag);
    }
    EXPECT_EQ(tags, (std::multiset<std::string>{"tag1", "tag4", "tag6"}));
    // RAISE(ABORT) undoes just the failing statement. Row 4 is back in place and the finished move
    // of row 6 stays, so the moves are not rolled back as a group. This holds only while each move
    // is a single statement, with no moment at which the item is missing or doubled.
    EXPECT_EQ(rows, (std::map<int, std::string>{{1, "tag1"}, {2, "tag6"}, {4, "tag4"}}));

    // Renumbering can simply be run again: it starts from ids 1, 2 and 4 and has just the move
    // from 4 to 3 left.
    Db().ExecuteNonQuery("DROP TRIGGER fail_move;");
    EXPECT_EQ(mEquip.ResetAllIds(4), 3);
    EXPECT_EQ(Rows(), (std::map<int, std::string>{{1, "tag1"}, {2, "tag6"}, {3, "tag4"}}));
}

TEST_F(OwnedItemTablesTest, RenumberingOfMembersAndSkillChipsFollowsTheSameRule) {
    MemberTransactionTable members(Db());
    SkillChipTransactionTable chips(Db());
    // The one hole is 1, so row 4 moves there while 2 and 3 stay. The memberId and chipId of 40
    // show that the whole row moved and not just a number.
    for (int id : {2, 3, 4}) {
        MemberTransactionData member;
        member.id = id;
        member.memberId = id * 10;
        Insert(member);
        SkillChipTransactionData chip;
        chip.id = id;
        chip.chipId = id * 10;
        Insert(chip);
    }
    EXPECT_EQ(members.ResetAllIds(4), 1);
    EXPECT_EQ(chips.ResetAllIds(4), 1);
    EXPECT_EQ(members.AbstractDbTable::SelectFromPrimaryKey(1)->memberId, 40);
    EXPECT_EQ(chips.AbstractDbTable::SelectFromPrimaryKey(1)->chipId, 40);
}

TEST_F(OwnedItemTablesTest, MaxListItemNumFollowsTheBigBags) {
    ExpandableItemTransactionTable stock(Db());
    // Without a stored big bag row the limit is an error; it does not fall back to zero bags.
    EXPECT_THROW(Define::MAX_LIST_ITEM_NUM(), MissingTransactionRowError);
    // The limit is 50 plus 5 for each bag and stops at 100: 9 bags give 95, 10 give 100, and 1000
    // still give 100.
    const std::vector<std::pair<int64_t, int>> cases = {{0, 50}, {1, 55}, {9, 95}, {10, 100}, {1000, 100}};
    for (const auto& [bags, expected] : cases) {
        BigBags(bags);
        EXPECT_EQ(Define::MAX_LIST_ITEM_NUM(), expected) << bags << " bags";
    }
}

TEST_F(OwnedItemTablesTest, AddNewRecordKeepsThePerKindLimit) {
    ExpandableItemTransactionTable stock(Db());
    EquipMaster(1, 3);
    EquipMaster(2, 4);
    struct Case {
        int ownedOfKind;
        int64_t bags;
        bool added;
    };
    // Without bags the limit is 50, so 49 owned leaves room for one more and 50 does not. One bag
    // raises it to 55, which lets the same 50 pass. The case of 55 owned without bags checks that
    // being already over the limit is refused too.
    const std::vector<Case> cases = {
        {49, 0, true}, {50, 0, false}, {55, 0, false}, {49, 1, true}, {50, 1, true}, {55, 1, false},
    };
    for (const Case& c : cases) {
        mEquip.DeleteAll();
        BigBags(c.bags);
        std::vector<EquipItemTransactionData> owned;
        for (int id = 1; id <= c.ownedOfKind; ++id) {
            owned.push_back(Equip(id, 1));
        }
        // This row of kind 4 takes the next id, so a new item is expected at ownedOfKind + 2. If
        // it were counted, the case of 49 owned without bags would be refused.
        owned.push_back(Equip(c.ownedOfKind + 1, 2));
        InsertAll(owned); // another kind does not count
        EquipItemTransactionData item = Equip(0, 1, Define::NO_SLOT, 0, "");
        // A record built by hand has no joined master data, so the kind is filled in here to match
        // master row 1.
        item.masterData = EquipItemMasterData{};
        item.masterData->kind = 3;

        std::vector<EquipItemTransactionData> rejected = mEquip.AddNewRecord(item);
        const std::string label =
            std::to_string(c.ownedOfKind) + " owned, " + std::to_string(c.bags) + " bags";
        if (c.added) {
            EXPECT_TRUE(rejected.empty()) << label;
            // On success the new id and date are written back into the caller's record.
            EXPECT_EQ(item.id, c.ownedOfKind + 2) << label;
            EXPECT_EQ(item.registerDate, FIXED_STAMP) << label;
            EXPECT_EQ(Count("EquipItemTransaction"), c.ownedOfKind + 2) << label;
        } else {
            // A refused item is handed back unchanged, with id 0 and a blank date, and nothing is
            // stored.
            ASSERT_EQ(rejected.size(), 1u) << label;
            EXPECT_EQ(rejected[0].id, 0) << label;
            EXPECT_EQ(rejected[0].registerDate, "") << label;
            EXPECT_EQ(item.id, 0) << label;
            EXPECT_EQ(Count("EquipItemTransaction"), c.ownedOfKind + 1) << label;

            // The same record can then be added without the limit, which shows that the refusal
            // left nothing behind in it.
            EXPECT_TRUE(mEquip.AddNewRecordNonLimit(item).empty()) << label;
            EXPECT_EQ(item.id, c.ownedOfKind + 2) << label;
            EXPECT_EQ(Count("EquipItemTransaction"), c.ownedOfKind + 2) << label;
        }
    }
}

TEST_F(OwnedItemTablesTest, AddNewRecordsCountsTheRowsItJustWroteAndReturnsTheRestInOrder) {
    ExpandableItemTransactionTable stock(Db());
    BigBags(0);
    EquipMaster(1, 3);
    std::vector<EquipItemTransactionData> owned;
    for (int id = 1; id <= 48; ++id) {
        owned.push_back(Equip(id, 1));
    }
    InsertAll(owned);
    std::vector<EquipItemTransactionData> items;
    for (int i = 0; i < 4; ++i) {
        EquipItemTransactionData item = Equip(0, 1, Define::NO_SLOT, 0, "");
        item.optionIds = "new" + std::to_string(i);
        item.masterData = EquipItemMasterData{};
        item.masterData->kind = 3;
        items.push_back(item);
    }
    // The limit is 50 and 48 are owned, so new0 and new1 take ids 49 and 50. Rows written earlier
    // in the same call must count, or all four would be let in.
    std::vector<EquipItemTransactionData> rejected = mEquip.AddNewRecords(items, false);
    ASSERT_EQ(rejected.size(), 2u);
    EXPECT_EQ(rejected[0].optionIds, "new2");
    EXPECT_EQ(rejected[1].optionIds, "new3");
    EXPECT_EQ(Rows()[49], "new0");
    EXPECT_EQ(Rows()[50], "new1");

    // Passing true lifts the limit, and the returned list can be fed straight back in: 48 + 2 + 2
    // = 52.
    EXPECT_TRUE(mEquip.AddNewRecords(rejected, true).empty());
    EXPECT_EQ(Count("EquipItemTransaction"), 52);
}

TEST_F(OwnedItemTablesTest, NewIdsNeverOverwriteARowWhenIdsHaveGaps) {
    ExpandableItemTransactionTable stock(Db());
    BigBags(0);
    Insert(Equip(2, 1));
    Insert(Equip(3, 1));
    EquipItemTransactionData item = Equip(0, 1, Define::NO_SLOT, 0, "");
    item.masterData = EquipItemMasterData{};
    mEquip.AddNewRecordNonLimit(item);
    // The new id is the highest one plus 1. Taking the row count plus 1 would give 3 here and
    // replace an existing item. The hole at 1 is not filled by adding.
    EXPECT_EQ(item.id, 4);
    EXPECT_EQ(Rows(), (std::map<int, std::string>{{2, "tag2"}, {3, "tag3"}, {4, "tag0"}}));

    MemberTransactionTable members(Db());
    MemberTransactionData member;
    member.id = 5;
    Insert(member);
    MemberTransactionData added;
    members.AddNewRecord(added);
    EXPECT_EQ(added.id, 6);
}

TEST_F(OwnedItemTablesTest, WriteRuleSkipsBadKeysRefusesSlotZeroAndStampsTheFirstWrite) {
    MemberTransactionTable members(Db());
    SkillChipTransactionTable chips(Db());
    // Keys of zero and below are skipped without an error, in all three tables alike.
    for (int key : {0, -1}) {
        EquipItemTransactionData equip = Equip(key, 1);
        mEquip.Update(equip);
        MemberTransactionData member;
        member.id = key;
        members.Update(member);
        SkillChipTransactionData chip;
        chip.id = key;
        chips.Update(chip);
    }
    EXPECT_EQ(Count("EquipItemTransaction") + Count("MemberTransaction") + Count("SkillChipTransaction"), 0);

    // Slot 0 is refused with an exception, unlike a bad key, which is passed over quietly.
    EquipItemTransactionData worn = Equip(1, 1, 0, 0, "");
    EXPECT_THROW(mEquip.Update(worn), engine::GameError);
    MemberTransactionData member;
    member.id = 1;
    member.slotId = 0;
    EXPECT_THROW(members.Update(member), engine::GameError);
    SkillChipTransactionData chip;
    chip.id = 1;
    chip.slotId = 0;
    EXPECT_THROW(chips.Update(chip), engine::GameError);
    EXPECT_EQ(Count("EquipItemTransaction") + Count("MemberTransaction") + Count("SkillChipTransaction"), 0);
    // The slot is checked before the date is stamped, so a refused record stays as the caller made
    // it.
    EXPECT_EQ(worn.registerDate, "");

    EquipItemTransactionData fresh = Equip(1, 1, Define::NO_SLOT, 0, "");
    mEquip.Update(fresh);
    EXPECT_EQ(fresh.registerDate, FIXED_STAMP);
    EXPECT_EQ(mEquip.AbstractDbTable::SelectFromPrimaryKey(1)->registerDate, FIXED_STAMP);
    // A minute passes so that a second stamp would differ from the first. The later Update must
    // store the new level and keep the original date.
    engine::DeviceClock::Advance(60000);
    fresh.level = 9;
    mEquip.Update(fresh);
    EXPECT_EQ(mEquip.AbstractDbTable::SelectFromPrimaryKey(1)->registerDate, FIXED_STAMP);
    EXPECT_EQ(mEquip.AbstractDbTable::SelectFromPrimaryKey(1)->level, 9);

    member.slotId = 2;
    members.Update(member);
    // This record's first Update was refused and left its date blank, so it is stamped now, with
    // the time one minute on.
    EXPECT_EQ(member.registerDate, "2026-03-04 05:07:07.089");
}

TEST_F(OwnedItemTablesTest, SellAllSparesOnlyTheItemLockAndPlacedItems) {
    EquipMaster(1, 3, "10.20.30.40.50.60");
    struct Row {
        int lockFlg;
        int partsId;
        bool sold;
    };
    // Bit 1 of lockFlg is the one that protects an item. The value 62 sets the other five bits and
    // is still sold, while 1, 3 and 63 are kept. Any item with a slot is kept whatever its flags,
    // so four of the nine rows are sold.
    const std::vector<Row> rows = {
        {0, Define::NO_SLOT, true},
        {1, Define::NO_SLOT, false},
        {2, Define::NO_SLOT, true},
        {3, Define::NO_SLOT, false},
        {4, Define::NO_SLOT, true},
        {62, Define::NO_SLOT, true},
        {63, Define::NO_SLOT, false},
        {0, 1, false},
        {62, 1, false},
    };
    int sold = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EquipItemTransactionData item = Equip(static_cast<int>(i) + 1, 1, rows[i].partsId, rows[i].lockFlg);
        // The level doubles as the position in the table above, because the ids change once the
        // rows are renumbered.
        item.level = static_cast<int>(i) + 1;
        Insert(item);
        sold += rows[i].sold ? 1 : 0;
    }
    // The price list and the deletion below have to pick the same rows, or the player would be
    // paid for items that stay or lose items without payment.
    std::vector<SellableItem> prices = mEquip.SelectPricesUnlockItems();
    ASSERT_EQ(static_cast<int>(prices.size()), sold);
    for (const SellableItem& price : prices) {
        EXPECT_TRUE(rows[static_cast<std::size_t>(price.level) - 1].sold) << "row " << price.level;
        EXPECT_EQ(price.basePrices, "10.20.30.40.50.60");
    }
    mEquip.DeleteAllUnlockItems();
    // Deleting leaves holes in the ids, and the separate renumbering call closes them; the five
    // rows left must end up as 1 to 5.
    mEquip.ResetAllIds();
    std::vector<EquipItemTransactionData> left = mEquip.AbstractDbTable::SelectAll();
    ASSERT_EQ(left.size(), rows.size() - static_cast<std::size_t>(sold));
    std::set<int> ids;
    for (const EquipItemTransactionData& item : left) {
        ids.insert(item.id);
        EXPECT_FALSE(rows[static_cast<std::size_t>(item.level) - 1].sold) << "row " << item.level;
    }
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(left.size()));
}

TEST_F(OwnedItemTablesTest, SellAllOfMembersUsesTheSlotColumn) {
    MemberTransactionTable members(Db());
    MemberMasterData master;
    master.id = 5;
    Insert(master);
    int id = 0;
    for (int slot : {1, 3, Define::NO_SLOT}) {
        MemberTransactionData member;
        member.id = ++id;
        member.memberId = 5;
        member.slotId = slot;
        Insert(member);
    }
    // Of slots 1, 3 and none, just the unplaced member is priced and deleted, so two rows remain.
    EXPECT_EQ(members.SelectPricesUnlockItems().size(), 1u);
    members.DeleteAllUnlockItems();
    EXPECT_EQ(Count("MemberTransaction"), 2);
}

TEST_F(OwnedItemTablesTest, JoinedReadsCarryTheMasterAndSubSpecRecords) {
    EquipMaster(1, 3);
    EquipMaster(2, 3);
    EquipItemSubSpecMasterData sub;
    sub.itemId = 2;
    sub.specKind = 11;
    sub.specValue = 12;
    Insert(sub);
    Insert(Equip(1, 1, Define::NO_SLOT, 0, "2020-01-02 00:00:00.000"));
    Insert(Equip(2, 2, 1, 0, "2020-01-03 00:00:00.000"));
    Insert(Equip(3, 1, Define::NO_SLOT, 0, "2020-01-01 00:00:00.000"));
    Insert(Equip(4, 99)); // no master row

    std::vector<EquipItemTransactionData> listed = mEquip.SelectFromItemKind(3);
    // The size is asserted first so that a short result stops the test before the indexes below
    // read past its end.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].id, 2); // worn first
    EXPECT_EQ(listed[1].id, 3); // then oldest first
    EXPECT_EQ(listed[2].id, 1);
    EXPECT_EQ(listed[0].masterData->id, 2);
    // Both the master and the sub spec have a specKind column. The values 7 and 11 show that each
    // one lands in its own record.
    EXPECT_EQ(listed[0].masterData->specKind, 7);
    EXPECT_EQ(listed[0].masterData->nameId, 20);
    EXPECT_EQ(listed[0].subSpecData->itemId, 2);
    EXPECT_EQ(listed[0].subSpecData->specKind, 11);
    EXPECT_EQ(listed[0].subSpecData->specValue, 12);
    // Item 1 has no sub spec row. The item is still listed and its sub spec reads as zeros,
    // whereas a missing master row drops the item altogether.
    EXPECT_EQ(listed[1].subSpecData->specKind, 0);
    EXPECT_EQ(listed[1].subSpecData->specValue, 0);

    EXPECT_EQ(mEquip.SelectFromMasterId(1).size(), 2u);
    ASSERT_EQ(mEquip.SelectNowEquip().size(), 1u);
    EXPECT_EQ(mEquip.SelectNowEquip()[0].id, 2);
    EXPECT_EQ(mEquip.SelectCountFromKind(3), 3);
    EXPECT_EQ(mEquip.SelectCountFromKind(8), 0);
    // The base class read still finds row 4, which the joined reads leave out.
    EXPECT_EQ(mEquip.AbstractDbTable::SelectAll().size(), 4u);

    EquipItemTransactionData copy = listed[0].Copy();
    // The copy gets a blank date, so it counts as new and is stamped on its own first write, while
    // options and master data are kept.
    EXPECT_EQ(copy.registerDate, "");
    EXPECT_EQ(copy.optionIds, "tag2");
    EXPECT_EQ(copy.masterData->id, 2);
}

TEST_F(OwnedItemTablesTest, MemberAndSkillChipReadsFixUpTheMasterIds) {
    MemberTransactionTable members(Db());
    SkillChipTransactionTable chips(Db());
    MemberMasterData memberMaster;
    memberMaster.id = 5;
    memberMaster.cls = 2;
    memberMaster.chipId = 77;
    memberMaster.kind = 9;
    Insert(memberMaster);
    SkillChipMasterData chipMaster;
    chipMaster.id = 6;
    chipMaster.kind = 4;
    Insert(chipMaster);
    MemberTransactionData member;
    member.id = 1;
    member.memberId = 5;
    member.slotId = 2;
    Insert(member);
    SkillChipTransactionData chip;
    chip.id = 1;
    chip.chipId = 6;
    chip.slotId = 3;
    Insert(chip);

    std::vector<MemberTransactionData> byClass = members.SelectFromItemClass(2);
    ASSERT_EQ(byClass.size(), 1u);
    EXPECT_EQ(byClass[0].masterData->id, 5);
    EXPECT_EQ(byClass[0].masterData->chipId, 77);
    // The master row stores 9. The 0 is the value of a column the query does not fetch, so callers
    // cannot rely on kind after this read.
    EXPECT_EQ(byClass[0].masterData->kind, 0); // not selected
    EXPECT_EQ(members.SelectFromSlotId(2)->id, 1);
    // A slot nobody occupies gives an empty optional and not an error.
    EXPECT_FALSE(members.SelectFromSlotId(1).has_value());
    EXPECT_EQ(members.SelectEquipItems().size(), 1u);

    ASSERT_EQ(chips.SelectFromItemKind(4).size(), 1u);
    EXPECT_EQ(chips.SelectFromItemKind(4)[0].masterData->id, 6);
    EXPECT_EQ(chips.SelectFromSlotId(3)->chipId, 6);
    EXPECT_FALSE(chips.SelectFromSlotId(1).has_value());
}

} // namespace
