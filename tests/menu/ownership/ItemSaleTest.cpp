/*
 * Runs ItemSale against a seeded database and checks which items may be sold, what a sale credits
 * to the six materials, and what remains when a write fails. The fixture seeds equipment, skill
 * chips and members, the adapters list them as items, and those items or a sell-all choice go into
 * ItemSale. Results are read back twice, from the stored counts and from the cached stock records,
 * and the two have to agree. Table cases that sell something call Fresh first, because a sale
 * changes both the stock and the row ids. The last test needs no database and works on the price
 * totals alone.
 */
#include "menu/ownership/ItemSale.h"

#include "data/sqlite/SqliteException.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "tests/model/items/ItemTestDatabase.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Materials = std::array<int64_t, ItemSale::MATERIAL_NUM>;

// Stock seeded by the item fixture for materials 101 to 106.
constexpr Materials SEEDED_STOCK = {100, 100, 0, 100, 100, 100};

// Adds element by element without any ceiling, which gives the stock expected after a sale. For
// example the seeded stock plus {0, 0, 5, 0, 0, 0} is {100, 100, 5, 100, 100, 100}.
Materials Plus(const Materials& a, const Materials& b) {
    Materials sum{};
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] = a[i] + b[i];
    }
    return sum;
}

// Owned rows, named by their register date so that a row can be followed through the id
// compaction. Equipment: a worn sword, a locked sword, an armour worth 10 wind, a sword with only
// an option locked. Skill chips: one in slot 2, one free, one locked. Members: one in the party,
// one free, one locked.
class ItemSaleTest : public itemtest::ItemTest {
protected:
    // Ids in each table run from 1 without gaps, and a row that must stay follows one that can be
    // sold in the chip and member tables. Selling the middle row therefore shows whether the later
    // one moves down.
    void SeedOwned(SqliteDatabase& db) override {
        Exec(db, "UPDATE EquipItemMaster SET basePrices = '0.0.10.0.0.0' WHERE id = 2;");
        InsertEquip(db, 1, SWORD, 1, "e1-worn");
        // The third value is the place: 1 means worn, while 999 means the item is in no slot. The
        // chips and members below use 999 in the same way.
        InsertEquip(db, 2, SWORD, 999, "e2-locked");
        InsertEquip(db, 3, ARMOUR, 999, "e3-free");
        InsertEquip(db, 4, SWORD, 999, "e4-option-locked");
        // lockFlg is a set of bits. The value 1 locks the item itself and blocks its sale; the
        // value 2 in the next statement locks only an option and leaves the item sellable.
        Exec(db, "UPDATE EquipItemTransaction SET lockFlg = 1 WHERE id = 2;");
        Exec(db, "UPDATE EquipItemTransaction SET lockFlg = 2 WHERE id = 4;");
        for (const auto& [id, slot, lock, date] : std::vector<std::tuple<int, int, int, std::string>>{
                 {1, 2, 0, "c1-slotted"}, {2, 999, 0, "c2-free"}, {3, 999, 1, "c3-locked"}}) {
            SkillChipTransactionData chip;
            chip.id = id;
            chip.chipId = SLASH;
            chip.slotId = slot;
            chip.lockFlg = lock;
            chip.registerDate = date;
            Insert(db, std::vector<SkillChipTransactionData>{chip});
        }
        for (const auto& [id, slot, lock, date] : std::vector<std::tuple<int, int, int, std::string>>{
                 {1, 1, 0, "m1-party"}, {2, 999, 0, "m2-free"}, {3, 999, 1, "m3-locked"}}) {
            MemberTransactionData member;
            member.id = id;
            member.memberId = FIGHTER;
            member.optionIds = "0.0.0";
            member.optionValues = "0.0.0";
            member.slotId = slot;
            member.lockFlg = lock;
            member.registerDate = date;
            Insert(db, std::vector<MemberTransactionData>{member});
        }
    }

    // Each case of a table starts from the seeded database.
    void Fresh() {
        // The test framework has already run SetUp before the test body and will run TearDown
        // after it, so tearing down first keeps the calls paired. Items listed before this call
        // belong to the old database and have to be listed again.
        TearDown();
        SetUp();
    }

    // "id:date" of every row, ascending by id.
    static std::vector<std::string> Rows(const std::string& table) {
        // The table name is joined into the text because SQL cannot bind an identifier as a
        // parameter. Sorting by id makes the result comparable with a literal list.
        std::vector<std::string> rows;
        DataTable result = MyDatabase::Instance().GetDb()->ExecuteQuery("SELECT id, registerDate FROM " +
                                                                        table + " ORDER BY id;");
        for (const DataRow& row : result.Rows()) {
            rows.push_back(std::to_string(DbColumn::GetIntValue(row, "id")) + ":" +
                           DbColumn::GetStringValue(row, "registerDate"));
        }
        return rows;
    }

    // The three tables are joined in a fixed order, so one comparison of two snapshots reveals a
    // removed, added or renumbered row in any of them.
    static std::vector<std::string> AllRows() {
        std::vector<std::string> rows;
        for (const char* table : {"EquipItemTransaction", "SkillChipTransaction", "MemberTransaction"}) {
            std::vector<std::string> one = Rows(table);
            rows.insert(rows.end(), one.begin(), one.end());
        }
        return rows;
    }

    // Reads each count through StoredNum, the database side of the stock. Index i stands for the
    // id DB_EX_ITEM_ID_FIRE + i, the same order as in a price array, so index 2 is wind.
    Materials StoredMaterials() {
        Materials stored{};
        for (int i = 0; i < ItemSale::MATERIAL_NUM; ++i) {
            stored[static_cast<std::size_t>(i)] = StoredNum(Define::DB_EX_ITEM_ID_FIRE + i);
        }
        return stored;
    }

    // Reads the same six counts from the records held by Stock(). Comparing them with
    // StoredMaterials shows a sale that updated only one of the two sides. Each of the six ids
    // needs a record, even where the count is 0.
    static Materials CachedMaterials() {
        Materials cached{};
        for (int i = 0; i < ItemSale::MATERIAL_NUM; ++i) {
            cached[static_cast<std::size_t>(i)] = Stock().GetRecord(Define::DB_EX_ITEM_ID_FIRE + i)->num;
        }
        return cached;
    }

    // The listed item of an adapter tab with the given id.
    static std::unique_ptr<BaseData> Find(std::vector<std::unique_ptr<BaseData>> list, int id) {
        // The list is taken by value, so this function owns the items: the match is moved out to
        // the caller and the rest are destroyed on return. ADD_FAILURE does not stop the test,
        // which is why callers assert on the null result before using it.
        for (std::unique_ptr<BaseData>& item : list) {
            if (item->ItemId() == id) {
                return std::move(item);
            }
        }
        ADD_FAILURE() << "no item " << id;
        return nullptr;
    }

    // The adapters live as long as the test object and are not rebuilt by Fresh, so each case asks
    // them for a new list. In these tests tab 0 of the equipment holds the swords and tab 1 the
    // armour.
    EquipItemDataAdapter mEquips;
    SkillChipDataAdapter mChips;
    MemberDataAdapter mMembers;
};

// Covers placed, locked and free items of all three kinds. No case completes a sale, so the cases
// can share one seeded database without Fresh.
TEST_F(ItemSaleTest, OnlyUnlockedUnplacedItemsSell) {
    struct Case {
        const char* name;
        // A function rather than a finished list, so that every case builds its own items and Find
        // can take ownership of them.
        std::function<std::vector<std::unique_ptr<BaseData>>()> list;
        int id;
        bool sellable;
    };
    auto swords = [this] { return mEquips.GetItemDataList(0); };
    auto chips = [this] { return mChips.GetItemDataList(0); };
    auto members = [this] { return mMembers.GetItemDataList(0); };
    const std::vector<Case> cases = {
        {"worn equipment", swords, 1, false},  {"locked equipment", swords, 2, false},
        {"option lock only", swords, 4, true}, {"slotted skill chip", chips, 1, false},
        {"free skill chip", chips, 2, true},   {"locked skill chip", chips, 3, false},
        {"party member", members, 1, false},   {"free member", members, 2, true},
        {"locked member", members, 3, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BaseData> item = Find(c.list(), c.id);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(ItemSale::CanSell(*item), c.sellable) << c.name;
        if (!c.sellable) {
            // A refused sale has to throw before it touches anything, so the rows of all three
            // tables and the stored materials are compared with their state before the attempt.
            const std::vector<std::string> before = AllRows();
            EXPECT_THROW(ItemSale::Sell(*item), engine::ArgumentError) << c.name;
            EXPECT_EQ(AllRows(), before) << c.name;
            EXPECT_EQ(StoredMaterials(), SEEDED_STOCK) << c.name;
        }
    }
}

// Sells the armour with id 3 under different base prices and ranks. A base of 3 gives 1.5, rounded
// up to 2, and 20 gives 10. A base of 10 gives 5, and rank 2 adds two tenths, which makes 6. A
// price of zeros still removes the item and credits nothing.
TEST_F(ItemSaleTest, SingleSaleCreditsEachElementAndClosesTheIds) {
    struct Case {
        const char* basePrices;
        int rank;
        Materials credited;
    };
    // Half the base count, rounded up, grown by a tenth per rank.
    const std::vector<Case> cases = {
        {"0.0.10.0.0.0", 0, {0, 0, 5, 0, 0, 0}},
        {"3.0.0.0.0.20", 0, {2, 0, 0, 0, 0, 10}},
        {"0.0.10.0.0.0", 2, {0, 0, 6, 0, 0, 0}},
        {"0.0.0.0.0.0", 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Fresh();
        // Price and rank are written before the armour is listed, so the item is built from the
        // values of this case. The master row 2 is the armour's kind, the transaction row 3 the
        // owned piece.
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(
            "UPDATE EquipItemMaster SET basePrices = ? WHERE id = 2;", {c.basePrices});
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(
            "UPDATE EquipItemTransaction SET rank = ? WHERE id = 3;", {c.rank});
        std::unique_ptr<BaseData> armour = Find(mEquips.GetItemDataList(1), 3);
        ASSERT_NE(armour, nullptr);
        // The quoted price is checked before the sale and the returned credit after it, so the
        // amount shown to the player and the amount paid cannot drift apart.
        EXPECT_EQ(ItemSale::PriceOf(*armour).Get(), c.credited) << c.basePrices;

        EXPECT_EQ(ItemSale::Sell(*armour).Get(), c.credited) << c.basePrices;
        EXPECT_EQ(StoredMaterials(), Plus(SEEDED_STOCK, c.credited)) << c.basePrices;
        EXPECT_EQ(CachedMaterials(), Plus(SEEDED_STOCK, c.credited)) << c.basePrices;
        // Row 3 is gone and the row dated e4 has moved from id 4 to id 3. The ids alone would not
        // tell this from a sale of the wrong row; the dates do.
        EXPECT_EQ(Rows("EquipItemTransaction"),
                  (std::vector<std::string>{"1:e1-worn", "2:e2-locked", "3:e4-option-locked"}))
            << c.basePrices;
    }
}

// For each choice the total quoted beforehand, the total returned by the sale and the change in
// stock have to be the same, and tables outside the choice must keep their rows and ids.
TEST_F(ItemSaleTest, SellAllCreditsWhatEachChoiceShows) {
    struct Case {
        AllSellChoice choice;
        Materials totals;
        std::vector<std::string> equips, chips, members;
    };
    const std::vector<std::string> allEquips = {"1:e1-worn", "2:e2-locked", "3:e3-free",
                                                "4:e4-option-locked"};
    // Both e3 and e4 are sold: the option lock on e4 does not protect it, while the worn and the
    // locked sword stay.
    const std::vector<std::string> keptEquips = {"1:e1-worn", "2:e2-locked"};
    const std::vector<std::string> allChips = {"1:c1-slotted", "2:c2-free", "3:c3-locked"};
    // The free chip with id 2 is sold, so the locked chip moves from id 3 to id 2. The members
    // below follow the same pattern.
    const std::vector<std::string> keptChips = {"1:c1-slotted", "2:c3-locked"};
    const std::vector<std::string> allMembers = {"1:m1-party", "2:m2-free", "3:m3-locked"};
    const std::vector<std::string> keptMembers = {"1:m1-party", "2:m3-locked"};
    // Sword "1" pays 1 fire, armour "10 wind" 5 wind, chip "3 wind 4 plant" 2 and 2, member
    // "1 earth" 1 earth.
    const std::vector<Case> cases = {
        {AllSellChoice::EQUIP, {1, 0, 5, 0, 0, 0}, keptEquips, allChips, allMembers},
        {AllSellChoice::SKILL_CHIP, {0, 0, 2, 0, 0, 2}, allEquips, keptChips, allMembers},
        {AllSellChoice::MEMBER, {0, 0, 0, 1, 0, 0}, allEquips, allChips, keptMembers},
        {AllSellChoice::ALL, {1, 0, 7, 1, 0, 2}, keptEquips, keptChips, keptMembers},
    };
    for (const Case& c : cases) {
        Fresh();
        const int label = static_cast<int>(c.choice);
        // The total for ALL is the sum of the other three: wind is 5 from the armour plus 2 from
        // the chip, which makes 7, next to 1 fire, 1 earth and 2 plant.
        EXPECT_EQ(ItemSale::CalcGetMaterials(c.choice).Get(), c.totals) << label;
        EXPECT_EQ(ItemSale::SellAll(c.choice).Get(), c.totals) << label;
        EXPECT_EQ(StoredMaterials(), Plus(SEEDED_STOCK, c.totals)) << label;
        EXPECT_EQ(CachedMaterials(), Plus(SEEDED_STOCK, c.totals)) << label;
        EXPECT_EQ(Rows("EquipItemTransaction"), c.equips) << label;
        EXPECT_EQ(Rows("SkillChipTransaction"), c.chips) << label;
        EXPECT_EQ(Rows("MemberTransaction"), c.members) << label;
        // What is left is placed or locked, so a second quote for the same choice has to be zero
        // in every element.
        EXPECT_EQ(ItemSale::CalcGetMaterials(c.choice).Get(), Materials{}) << label;
    }
}

// The first sale removes the only free member, so the same choice then has nothing to sell. Its
// credit of 1 earth is part of the stock read next, which is therefore compared with itself and
// not with the seeded stock.
TEST_F(ItemSaleTest, EmptyChoiceWritesNothing) {
    ItemSale::SellAll(AllSellChoice::MEMBER);
    const Materials stock = StoredMaterials();
    const std::vector<std::string> members = Rows("MemberTransaction");
    // Builds one trigger for each pair of table and event, six in all. Any row inserted, updated
    // or deleted in either table now aborts its statement, so even a write that would leave the
    // values unchanged is noticed.
    for (const char* table : {"ExpandableItemTransaction", "MemberTransaction"}) {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            MyDatabase::Instance().GetDb()->ExecuteNonQuery(std::string("CREATE TRIGGER no_") + event + "_" +
                                                            table + " BEFORE " + event + " ON " + table +
                                                            " BEGIN SELECT RAISE(ABORT, 'written'); END;");
        }
    }
    EXPECT_EQ(ItemSale::CalcGetMaterials(AllSellChoice::MEMBER).Get(), Materials{});
    EXPECT_EQ(ItemSale::SellAll(AllSellChoice::MEMBER).Get(), Materials{});
    EXPECT_EQ(StoredMaterials(), stock);
    EXPECT_EQ(CachedMaterials(), stock);
    EXPECT_EQ(Rows("MemberTransaction"), members);
}

// Breaks the sale at its successive steps, crediting, deleting and renumbering, and expects all of
// it to be undone. A fault in a late step matters most, since the earlier writes have already been
// made by then. The sell-all cases include a fault in the members' renumbering, after the other
// tables have been processed.
TEST_F(ItemSaleTest, FailedWriteLeavesItemsAndMaterialsAsTheyWere) {
    struct Case {
        const char* name;
        const char* trigger;
        // -1: the single sale of the free armour; otherwise the sell-all choice.
        int choice;
    };
    const std::vector<Case> cases = {
        {"credit of a single sale", "BEFORE INSERT ON ExpandableItemTransaction", -1},
        {"delete of a single sale", "BEFORE DELETE ON EquipItemTransaction", -1},
        {"id compaction of a single sale", "AFTER UPDATE ON EquipItemTransaction", -1},
        {"credit of the sell-all", "BEFORE INSERT ON ExpandableItemTransaction", 3},
        {"delete of the sell-all's members", "BEFORE DELETE ON MemberTransaction", 3},
        {"last id compaction of the sell-all", "AFTER UPDATE ON MemberTransaction", 3},
    };
    for (const Case& c : cases) {
        Fresh();
        // The snapshots and the armour are taken before the trigger exists, so the injected fault
        // can only hit the sale itself.
        const std::vector<std::string> equips = Rows("EquipItemTransaction");
        const std::vector<std::string> chips = Rows("SkillChipTransaction");
        const std::vector<std::string> members = Rows("MemberTransaction");
        std::unique_ptr<BaseData> armour = Find(mEquips.GetItemDataList(1), 3);
        ASSERT_NE(armour, nullptr);
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(std::string("CREATE TRIGGER fail ") + c.trigger +
                                                        " BEGIN SELECT RAISE(ABORT, 'injected'); END;");
        // The value 3 is cast to AllSellChoice and stands for ALL, as the expected total of the
        // retry below shows.
        if (c.choice < 0) {
            EXPECT_THROW(ItemSale::Sell(*armour), SqliteException) << c.name;
        } else {
            EXPECT_THROW(ItemSale::SellAll(static_cast<AllSellChoice>(c.choice)), SqliteException) << c.name;
        }
        EXPECT_EQ(Rows("EquipItemTransaction"), equips) << c.name;
        EXPECT_EQ(Rows("SkillChipTransaction"), chips) << c.name;
        EXPECT_EQ(Rows("MemberTransaction"), members) << c.name;
        EXPECT_EQ(StoredMaterials(), SEEDED_STOCK) << c.name;
        // A rollback in the database does not reach objects in memory, so the cached counts are
        // checked separately.
        EXPECT_EQ(CachedMaterials(), SEEDED_STOCK) << c.name;
        for (int i = 0; i < ItemSale::MATERIAL_NUM; ++i) {
            // The counts alone are not enough: a record still marked as updated would carry a
            // pending change from a sale that never took place.
            EXPECT_FALSE(Stock().GetRecord(Define::DB_EX_ITEM_ID_FIRE + i)->isUpdate) << c.name << " " << i;
        }

        // Once the fault is gone the same sale goes through.
        MyDatabase::Instance().GetDb()->ExecuteNonQuery("DROP TRIGGER fail;");
        // The retry uses the same armour object as the failed attempt, so a failure must leave the
        // item itself usable, not only its row.
        if (c.choice < 0) {
            EXPECT_EQ(ItemSale::Sell(*armour).Get(), (Materials{0, 0, 5, 0, 0, 0})) << c.name;
        } else {
            EXPECT_EQ(ItemSale::SellAll(static_cast<AllSellChoice>(c.choice)).Get(),
                      (Materials{1, 0, 7, 1, 0, 2}))
                << c.name;
        }
    }
}

// Amounts for one element add up but stop at MAX_ITEM_NUM, and only the indices 0 to 5 are
// accepted.
TEST(ItemSalePricesTest, TotalsStopAtTheStockCeiling) {
    ItemSale::Prices prices;
    prices.Add(2, Define::MAX_ITEM_NUM - 1);
    // One below the ceiling plus 5 would pass it by 4, so the total stays at MAX_ITEM_NUM.
    prices.Add(2, 5);
    prices.Add(0, 3);
    // Zero and negative amounts are ignored: element 0 keeps the 3 from the line above instead of
    // dropping to -1.
    prices.Add(0, 0);
    prices.Add(0, -4);
    EXPECT_EQ(prices.Get(), (Materials{3, 0, Define::MAX_ITEM_NUM, 0, 0, 0}));
    // These are the nearest indices outside the range on both sides. They throw instead of being
    // skipped like an amount of zero.
    EXPECT_THROW(prices.Add(6, 1), engine::ArgumentError);
    EXPECT_THROW(prices.Add(-1, 1), engine::ArgumentError);
}

} // namespace
