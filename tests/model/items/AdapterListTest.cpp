/*
 * Checks which entries the item adapters list, and in what order, against a small seeded database.
 * A test asks an adapter for one tab, reduces the returned objects to their ids and compares the
 * whole sequence, so a wrong order fails as well as a wrong member. Some adapters pick rows by
 * tab, others return the same list whatever tab is passed. Exclusion lists, stock changes and
 * purchases are applied between two listings of the same adapter, which shows that a listing
 * reflects the state at the time of the call.
 */
#include "model/items/BaseDataAdapter.h"

#include "data/tables/player/MemberTransactionTable.h"
#include "engine/core/Debug.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/FixedEquipItemDataAdapter.h"
#include "model/items/FixedMemberDataAdapter.h"
#include "model/items/ItemChipAlreadyCreatedDataAdapter.h"
#include "model/items/ItemChipDataAdapter.h"
#include "model/items/ItemChipMasterDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/NowEquipItemDataAdapter.h"
#include "model/items/OtherItemDataAdapter.h"
#include "model/items/ShopCoinDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "model/items/SkillChipMasterDataAdapter.h"
#include "model/items/TalentDataAdapter.h"
#include "tests/model/items/ItemTestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A null entry becomes -1, which is how an empty place in the worn equipment list shows up in the
// expected sequences.
std::vector<int> Ids(const std::vector<std::unique_ptr<BaseData>>& items) {
    std::vector<int> ids;
    for (const auto& item : items) {
        ids.push_back(item ? item->ItemId() : -1);
    }
    return ids;
}

// Weapons 1 (newest), 2 (oldest, worn), 3; an armour 4; a helmet 5 (worn); members 1 (newest)
// and 2 (party slot 3) of class 1, member 3 of class 2; skill chips 1 and 2 of kind 1, chip 2
// slotted.
class AdapterListTest : public itemtest::ItemTest {
protected:
    // Ids and dates deliberately disagree: sword 3 is older than sword 1. A list sorted by id
    // would therefore give a different sequence from one sorted by date. Slot 999 marks a thing
    // that is not placed anywhere.
    void SeedOwned(SqliteDatabase& db) override {
        InsertEquip(db, 1, SWORD, 999, "2026-03-01 00:00:00.000");
        InsertEquip(db, 2, SWORD, 1, "2026-01-01 00:00:00.000");
        InsertEquip(db, 3, SWORD, 999, "2026-02-01 00:00:00.000");
        InsertEquip(db, 4, ARMOUR, 999, "2026-01-01 00:00:00.000");
        InsertEquip(db, 5, HELMET, 1, "2026-01-01 00:00:00.000");
        std::vector<MemberTransactionData> members;
        for (const auto& [id, master, slot, date] :
             std::vector<std::tuple<int, int, int, std::string>>{{1, FIGHTER, 999, "2026-03-01 00:00:00.000"},
                                                                 {2, FIGHTER, 3, "2026-04-01 00:00:00.000"},
                                                                 {3, 2, 999, "2026-01-01 00:00:00.000"}}) {
            MemberTransactionData row;
            row.id = id;
            row.memberId = master;
            row.optionIds = "0.0.0";
            row.optionValues = "0.0.0";
            row.slotId = slot;
            row.registerDate = date;
            members.push_back(row);
        }
        Insert(db, members);
        std::vector<SkillChipTransactionData> chips;
        for (const auto& [id, slot, date] : std::vector<std::tuple<int, int, std::string>>{
                 {1, 999, "2026-01-01 00:00:00.000"}, {2, 1, "2026-02-01 00:00:00.000"}}) {
            SkillChipTransactionData row;
            row.id = id;
            row.chipId = SLASH;
            row.slotId = slot;
            row.registerDate = date;
            chips.push_back(row);
        }
        Insert(db, chips);
    }
};

// Placement outranks age. Sword 2 is worn and leads, then sword 3 from February comes before sword
// 1 from March. Member 2 has the latest date of its class and still comes first because it stands
// in party slot 3; chip 2 likewise precedes the older chip 1.
TEST_F(AdapterListTest, OwnedListsPutPlacedThingsFirstThenTheOldest) {
    EquipItemDataAdapter equips;
    MemberDataAdapter members;
    SkillChipDataAdapter chips;
    EXPECT_EQ(Ids(equips.GetItemDataList(0)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Ids(equips.GetItemDataList(1)), (std::vector<int>{4}));
    EXPECT_EQ(Ids(equips.GetItemDataList(5)), (std::vector<int>{}));
    EXPECT_EQ(Ids(members.GetItemDataList(0)), (std::vector<int>{2, 1}));
    EXPECT_EQ(Ids(members.GetItemDataList(1)), (std::vector<int>{3}));
    EXPECT_EQ(Ids(chips.GetItemDataList(0)), (std::vector<int>{2, 1}));
    // The fixed adapters are bound to one master id, so the tab number has no influence: tab 4
    // still gives the swords, and tab 0 still gives the member of class 2.
    EXPECT_EQ(Ids(FixedEquipItemDataAdapter(SWORD).GetItemDataList(4)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Ids(FixedMemberDataAdapter(2).GetItemDataList(0)), (std::vector<int>{3}));
}

// The adapter keeps the pointer and reads the vector at listing time. Adding 2 after the call to
// SetExclusionIdList therefore takes effect in the next list. The vector has to outlive its use by
// the adapter, or be detached with nullptr, which also brings the excluded swords back.
TEST_F(AdapterListTest, ExclusionsFollowTheCallersList) {
    EquipItemDataAdapter equips;
    std::vector<int> excluded{3};
    equips.SetExclusionIdList(&excluded);
    EXPECT_EQ(Ids(equips.GetItemDataList(0)), (std::vector<int>{2, 1}));
    excluded.push_back(2);
    EXPECT_EQ(Ids(equips.GetItemDataList(0)), (std::vector<int>{1}));
    equips.SetExclusionIdList(nullptr);
    EXPECT_EQ(Ids(equips.GetItemDataList(0)).size(), 3u);
}

// The result has a fixed length of six, with kind k at index k - 1: the sword at 0, the helmet at
// 2, null elsewhere. Neither the exclusion list nor the tab applies here, so both excluded pieces
// still appear.
TEST_F(AdapterListTest, WornEquipmentFillsSixPlacesByKind) {
    NowEquipItemDataAdapter now;
    std::vector<int> excluded{2, 5};
    now.SetExclusionIdList(&excluded);
    EXPECT_EQ(Ids(now.GetItemDataList(3)), (std::vector<int>{2, -1, 5, -1, -1, -1}));
}

// Two damaged rows are added to the good ones. The list must come out exactly as without them,
// because a kind of 7 has no index among the six places.
TEST_F(AdapterListTest, DamagedWornRowsAreLoggedAndSkipped) {
    SqliteDatabase& db = *MyDatabase::Instance().GetDb();
    EquipItemMasterData strange;
    strange.id = 77;
    strange.kind = 7;
    Insert(db, std::vector<EquipItemMasterData>{strange});
    InsertEquip(db, 20, 77, 1, "2026-01-02 00:00:00.000");  // kind 7
    InsertEquip(db, 21, 555, 1, "2026-01-03 00:00:00.000"); // no master row
    std::vector<std::string> logged;
    // The callback refers to the local vector, so it is unsubscribed before that vector can go out
    // of scope.
    const int token = engine::Debug::Subscribe([&](const engine::LogEntry& e) { logged.push_back(e.text); });
    NowEquipItemDataAdapter now;
    const std::vector<int> ids = Ids(now.GetItemDataList(0));
    engine::Debug::Unsubscribe(token);
    EXPECT_EQ(ids, (std::vector<int>{2, -1, 5, -1, -1, -1}));
    EXPECT_EQ(std::count(logged.begin(), logged.end(),
                         "worn equipment 20 (item 77) has kind 7 outside 1 to 6; skipped"),
              1);
    // The worn rows are read joined with their masters: a row without one never reaches the list.
    EquipItemTransactionData bare;
    bare.id = 21;
    bare.itemId = 555;
    // Emptied so that the count below covers the direct IsWearable call and not the listing above.
    logged.clear();
    const int again = engine::Debug::Subscribe([&](const engine::LogEntry& e) { logged.push_back(e.text); });
    EXPECT_FALSE(NowEquipItemDataAdapter::IsWearable(bare));
    engine::Debug::Unsubscribe(again);
    EXPECT_EQ(
        std::count(logged.begin(), logged.end(), "worn equipment 21 (item 555) has no master row; skipped"),
        1);
}

// Entries of the creation lists are built from master rows, so they have item id 0, level 0 and no
// slot until they are added.
TEST_F(AdapterListTest, CreationListsOfferFreshRows) {
    SkillChipMasterDataAdapter skillMaster;
    std::vector<std::unique_ptr<BaseData>> creatable = skillMaster.GetItemDataList(0);
    ASSERT_EQ(creatable.size(), 1u);
    EXPECT_EQ(creatable[0]->ItemId(), 0);
    EXPECT_EQ(creatable[0]->MasterId(), SLASH);
    EXPECT_EQ(creatable[0]->SlotId(), 999);
    EXPECT_EQ(creatable[0]->Level(), 0);
    EXPECT_TRUE(skillMaster.GetItemDataList(1).empty()); // the heal chip cannot be created
    // The exclusion is matched against the master id here, since the fresh entry's own item id is
    // still 0.
    std::vector<int> excluded{SLASH};
    skillMaster.SetExclusionIdList(&excluded);
    EXPECT_TRUE(skillMaster.GetItemDataList(0).empty());

    // Chips 3 and 6 are already created in the player's data, yet this adapter shows them as
    // unreleased and at level 0: it does not mix in the owned state.
    ItemChipMasterDataAdapter itemMaster;
    std::vector<std::unique_ptr<BaseData>> effects = itemMaster.GetItemDataList(1);
    EXPECT_EQ(Ids(effects), (std::vector<int>{3, 6}));
    EXPECT_FALSE(effects[0]->IsReleased());
    EXPECT_EQ(effects[0]->Level(), 0);
}

// Tab t shows kind t + 2. Chip 4 is not created yet, so the first adapter lists it on tab 0 while
// the already-created adapter leaves that tab empty.
TEST_F(AdapterListTest, ItemChipTabsStartAtKindTwo) {
    EXPECT_EQ(Ids(ItemChipDataAdapter().GetItemDataList(0)), (std::vector<int>{4}));
    EXPECT_EQ(Ids(ItemChipDataAdapter().GetItemDataList(1)), (std::vector<int>{3, 6}));
    EXPECT_EQ(Ids(ItemChipAlreadyCreatedDataAdapter().GetItemDataList(0)), (std::vector<int>{}));
    EXPECT_EQ(Ids(ItemChipAlreadyCreatedDataAdapter().GetItemDataList(1)), (std::vector<int>{3, 6}));
    std::vector<int> excluded{6};
    ItemChipDataAdapter adapter;
    adapter.SetExclusionIdList(&excluded);
    EXPECT_EQ(Ids(adapter.GetItemDataList(1)), (std::vector<int>{3}));
}

// Excluding item 6 takes exactly one of the eight entries away. Talents ignore the tab number, so
// tab 3 still returns both of them.
TEST_F(AdapterListTest, StackablesWithoutStockAreNotListed) {
    OtherItemDataAdapter stackables;
    EXPECT_EQ(Ids(stackables.GetItemDataList(0)), (std::vector<int>{2, 6, 11, 101, 102, 104, 105, 106}));
    EXPECT_EQ(Ids(stackables.GetItemDataList(2)), (std::vector<int>{262}));
    std::vector<int> excluded{6};
    stackables.SetExclusionIdList(&excluded);
    EXPECT_EQ(Ids(stackables.GetItemDataList(0)).size(), 7u);
    EXPECT_EQ(Ids(TalentDataAdapter().GetItemDataList(3)), (std::vector<int>{TALENT_CAPPED, TALENT_ENDLESS}));
}

// Entry ids are those of the goods, which lets the exclusion list and the stock refer to them
// directly. A stock of 10 is enough to hide 262. After that 263 is the first entry, so entries[0]
// is the one bought, and owning it removes it from the next listing.
TEST_F(AdapterListTest, CoinShopHidesAFullBigBagAndAnOwnedAutoSell) {
    ShopCoinDataAdapter shop;
    EXPECT_EQ(Ids(shop.GetItemDataList(0)), (std::vector<int>{262, 263, 2}));
    SetStock(262, 10);
    EXPECT_EQ(Ids(shop.GetItemDataList(0)), (std::vector<int>{263, 2}));

    std::vector<std::unique_ptr<BaseData>> entries = shop.GetItemDataList(0);
    ASSERT_TRUE(shop.AddItem(*entries[0]));
    EXPECT_EQ(Ids(shop.GetItemDataList(0)), (std::vector<int>{2}));
    std::vector<int> excluded{2};
    shop.SetExclusionIdList(&excluded);
    EXPECT_TRUE(shop.GetItemDataList(0).empty());
}

} // namespace
