/*
 * Tests the inventory dialog, whose four pages list equipment, skill chips, members and other
 * items. Show builds it with one data adapter per page and keeps the controller in mDialog.
 * ShowPage switches the page, RowOf turns an item's id into a row of the current tab, and Select
 * taps that row, so a test calls them in this order before it uses the sell, lock or option
 * buttons. Results are read twice where it matters, from the dialog's labels and lists and from
 * the tables. Triggers that refuse a write stand in for storage errors and show that nothing is
 * half done.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/player/SkillChipTransactionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/ownership/AllSellDialogController.h"
#include "menu/ownership/InventoryDialogBuilder.h"
#include "menu/ownership/InventoryDialogController.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/OtherItemDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

using Materials = std::array<int64_t, 6>;

// Swords (tab 0): a worn one, a free one, a locked one; an armour worth 10 wind (tab 1). Skill
// chips: one in a slot, one free. Members: one in the party, one free. The recovery item (2) is
// usable.
class InventoryDialogTest : public MenuFixture {
protected:
    // The registerDate values are tags, not dates. A sale renumbers the ids, so the first two
    // characters of the tag, such as "e2", are what still identifies a piece of equipment
    // afterwards.
    void SeedOwned(SqliteDatabase& db) override {
        Exec(db, "UPDATE EquipItemMaster SET basePrices = '0.0.10.0.0.0' WHERE id = 2;");
        Exec(db, "UPDATE ExpandableItemMaster SET useable = 1 WHERE id = 2;");
        InsertEquip(db, 1, SWORD, 1, "e1-worn");
        InsertEquip(db, 2, SWORD, 999, "e2-free");
        InsertEquip(db, 3, SWORD, 999, "e3-locked");
        InsertEquip(db, 4, ARMOUR, 999, "e4-armour");
        Exec(db, "UPDATE EquipItemTransaction SET lockFlg = 1 WHERE id = 3;");
        // The pairs are owned id and slot; 999 marks a chip or member that is in no slot, so each
        // kind has one placed and one free row.
        for (const auto& [id, slot] : std::vector<std::pair<int, int>>{{1, 2}, {2, 999}}) {
            SkillChipTransactionData chip;
            chip.id = id;
            chip.chipId = SLASH;
            chip.slotId = slot;
            chip.registerDate = "c" + std::to_string(id);
            Insert(db, std::vector<SkillChipTransactionData>{chip});
        }
        for (const auto& [id, slot] : std::vector<std::pair<int, int>>{{1, 1}, {2, 999}}) {
            MemberTransactionData member;
            member.id = id;
            member.memberId = FIGHTER;
            member.optionIds = "0.0.0";
            member.optionValues = "0.0.0";
            member.slotId = slot;
            member.registerDate = "m" + std::to_string(id);
            Insert(db, std::vector<MemberTransactionData>{member});
        }
    }

    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }

    InventoryDialogController& Show() {
        InventoryDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_INVENTORY));
        // The adapters are passed in page order: equipment is page 0, chips 1, members 2 and other
        // items 3.
        builder.SetDataAdapter(
            std::make_shared<EquipItemDataAdapter>(), std::make_shared<SkillChipDataAdapter>(),
            std::make_shared<MemberDataAdapter>(), std::make_shared<OtherItemDataAdapter>());
        mDialog = &builder.Show(Canvas());
        StepFrames(1);
        return *mDialog;
    }

    // Paths start at the dialog and not at its panel, because the confirmation, the sell-all
    // dialog and the member's skill dialog open as its children.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = Canvas().Find("InventoryDialog/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    engine::Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<engine::Button>(); }
    void Tap(const std::string& path) { ButtonAt(path).OnClick().Invoke(); }
    std::string TextOf(const std::string& path) {
        return Object(path).GetComponent<engine::Text>()->GetText();
    }
    // Asks for activity in the hierarchy, so an object whose parent is hidden counts as not shown
    // even if its own flag is set.
    bool Shown(const std::string& path) { return Object(path).IsActiveInHierarchy(); }

    // Pages count from 0 while the tab objects are named from Kind1.
    void ShowPage(int page) {
        Tap("Panel/KindTabs/Kind" + std::to_string(page + 1));
        StepFrames(1);
    }
    // Row `row` of the shown page's current tab, selected by a tap.
    BaseData& Select(int row) {
        // Goes straight to the layout's row handler, so the row has to be an index into the list
        // of the current tab, as RowOf returns it.
        mDialog->GetSelectedLayout().OnClickTableViewItem(row);
        StepFrames(1);
        return mDialog->GetSelectedItemData();
    }
    // Searches the current tab alone, so page and tab must be chosen first. An id that is not
    // listed records a failure and gives row 0, and the test continues with that row.
    int RowOf(int itemId) {
        const auto& list = mDialog->GetItemDataList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->ItemId() == itemId) return static_cast<int>(i);
        ADD_FAILURE() << "item " << itemId << " not listed";
        return 0;
    }
    // The column has to be named v. A query without a row gives -1, which keeps a missing row
    // apart from a stored 0.
    static int StoredInt(const std::string& sql) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(sql, {});
        return table.RowCount() == 0 ? -1 : DbColumn::GetIntValue(table[0], "v");
    }
    // The place a piece of equipment is worn in: 1 for the worn sword, Define::NO_SLOT for one
    // that is not worn.
    static int Parts(int id) {
        return StoredInt("SELECT partsId AS v FROM EquipItemTransaction WHERE id = " + std::to_string(id) +
                         ";");
    }
    static int Count(const std::string& table) {
        return StoredInt("SELECT COUNT(*) AS v FROM " + table + ";");
    }
    // Index i holds the stock of material id 101 + i, so wind, id 103, is at index 2.
    Materials StoredMaterials() {
        Materials m{};
        for (int i = 0; i < 6; ++i)
            m[static_cast<std::size_t>(i)] = StoredNum(101 + i);
        return m;
    }
    // Taps the sell button and the confirmation's sell.
    void SellSelected() {
        Tap("Panel/SellButton");
        Tap("SimpleDialog/Panel/Buttons/PositiveButton");
        StepFrames(1);
    }

    InventoryDialogController* mDialog = nullptr;
};

TEST_F(InventoryDialogTest, OnlyUnlockedUnplacedItemsCanBeSold) {
    Show();
    struct Case {
        const char* name;
        int page;
        int tab;
        int itemId;
        bool sellable;
    };
    // The placed and the free row of each kind are tried, and the lock on equipment that is not
    // worn, so either reason alone has to prevent the sale.
    for (const Case& c : std::vector<Case>{{"worn sword", 0, 0, 1, false},
                                           {"free sword", 0, 0, 2, true},
                                           {"locked sword", 0, 0, 3, false},
                                           {"slotted chip", 1, 0, 1, false},
                                           {"free chip", 1, 0, 2, true},
                                           {"party member", 2, 0, 1, false},
                                           {"free member", 2, 0, 2, true}}) {
        ShowPage(c.page);
        Select(RowOf(c.itemId));
        EXPECT_EQ(ButtonAt("Panel/SellButton").IsInteractable(), c.sellable) << c.name;
        EXPECT_TRUE(Shown("Panel/SellPlate/SellLabel")) << c.name;
        EXPECT_EQ(TextOf("Panel/SellPlate/SellLabel"), "売却価格") << c.name;
        // A tap on a disabled button that gets through anyway sells nothing.
        const int rows =
            Count("EquipItemTransaction") + Count("SkillChipTransaction") + Count("MemberTransaction");
        // Calls the handler past the button's state: the confirmation may open for a sellable item
        // alone.
        mDialog->OnClickSellButton();
        EXPECT_EQ(Canvas().Find("InventoryDialog/SimpleDialog") != nullptr, c.sellable) << c.name;
        // The confirmation is cancelled, so no case removes a row and the ids stay valid for the
        // cases after it.
        if (c.sellable) {
            Tap("SimpleDialog/Panel/Buttons/NegativeButton");
            StepFrames(1);
        }
        EXPECT_EQ(Count("EquipItemTransaction") + Count("SkillChipTransaction") + Count("MemberTransaction"),
                  rows);
    }
    // Locking a free sword disables its sale at once; unlocking enables it again.
    ShowPage(0);
    Select(RowOf(2));
    Tap("Panel/LockButton");
    EXPECT_FALSE(ButtonAt("Panel/SellButton").IsInteractable());
    Tap("Panel/LockButton");
    EXPECT_TRUE(ButtonAt("Panel/SellButton").IsInteractable());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(InventoryDialogTest, SellingCreditsThePriceAndCompactsTheIds) {
    Show();
    // The second equipment tab lists the armour, the one piece with a wind price, so row 0 is the
    // piece to sell.
    Tap("Panel/EquipLayout/Tabs/TabsEquip/Tab2");
    StepFrames(1);
    Select(0);
    // The price shown: only wind (10 at rank 0 sells for 5).
    EXPECT_TRUE(Shown("Panel/SellPlate/Material1"));
    // The plate fills its places from the first one with the materials that have a price. Wind is
    // the third material but appears in place 1, and place 2 stays hidden.
    EXPECT_FALSE(Shown("Panel/SellPlate/Material2"));
    EXPECT_EQ(TextOf("Panel/SellPlate/Num1"), "5");
    const Materials before = StoredMaterials();
    ClearSounds();
    Tap("Panel/SellButton");
    EXPECT_EQ(TextOf("SimpleDialog/Panel/TitleBar/Title"), "確認");
    // The item's name is part of the message, so the test looks for the fixed question within it.
    EXPECT_NE(TextOf("SimpleDialog/Panel/Scroll View/Viewport/Content/Message").find("を売却しますか？"),
              std::string::npos);
    Tap("SimpleDialog/Panel/Buttons/PositiveButton");
    StepFrames(1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Define::SOUND_BUTTON, Define::SOUND_CASH_REGISTER}));
    Materials expected = before;
    // Wind is at index 2, and the 5 is the price the plate showed before the sale.
    expected[2] += 5;
    EXPECT_EQ(StoredMaterials(), expected);
    // The armour is gone, the swords keep their order under ids 1..3.
    DataTable rows = MyDatabase::Instance().GetDb()->ExecuteQuery(
        "SELECT id, registerDate FROM EquipItemTransaction ORDER BY id;", {});
    ASSERT_EQ(rows.RowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(DbColumn::GetIntValue(rows[i], "id"), i + 1);
        // The tags e1 to e3 must match the ids 1 to 3. This shows that the remaining rows are the
        // swords in their old order, which the ids alone would not tell.
        EXPECT_EQ(DbColumn::GetStringValue(rows[i], "registerDate").substr(0, 2),
                  "e" + std::to_string(i + 1));
    }
    // The tab is listed again, with nothing selected.
    EXPECT_TRUE(mDialog->GetItemDataList().empty());
    EXPECT_FALSE(mDialog->IsSelected());
    EXPECT_FALSE(ButtonAt("Panel/SellButton").IsInteractable());
    // The counter belongs to the current tab: it reads 0 for armour although three swords are
    // still owned.
    EXPECT_EQ(TextOf("Panel/CounterPlate/HaveNum"), "0");
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(InventoryDialogTest, ARefusedSaleLeavesItemsAndMaterials) {
    Show();
    ShowPage(1);
    Select(RowOf(2));
    const Materials before = StoredMaterials();
    // Created after the dialog is open and the chip selected, so the delete made by the sale is
    // what it refuses.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE DELETE ON SkillChipTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    Tap("Panel/SellButton");
    // The refused write reaches the engine's guard around the button.
    Tap("SimpleDialog/Panel/Buttons/PositiveButton");
    StepFrames(1);
    // The tap itself does not throw; the exception shows up in the fixture's count, where this
    // sale has to leave exactly one.
    EXPECT_EQ(ExceptionCount(), 1);
    EXPECT_EQ(StoredMaterials(), before);
    // The stock is also asked of BaseData, so a credit that was kept there after the failed sale
    // would be noticed.
    EXPECT_EQ(BaseData::GetStockNum(103), before[2]);
    EXPECT_EQ(Count("SkillChipTransaction"), 2);
    EXPECT_EQ(mDialog->GetItemDataList().size(), 2u);
}

TEST_F(InventoryDialogTest, PuttingOnASwordTakesOffTheWornOne) {
    Show();
    Select(RowOf(2));
    EXPECT_EQ(TextOf("Panel/OptionButton/Text"), "装備");
    ClearSounds();
    Tap("Panel/OptionButton");
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    // Slot 1 passes from sword 1 to sword 2 in a single tap. The locked sword and the armour are
    // read too, to show that no other piece was touched.
    EXPECT_EQ(Parts(1), Define::NO_SLOT);
    EXPECT_EQ(Parts(2), 1);
    EXPECT_EQ(Parts(3), Define::NO_SLOT);
    EXPECT_EQ(Parts(4), Define::NO_SLOT);
    EXPECT_EQ(TextOf("Panel/OptionButton/Text"), "外す");
    // A worn piece can't be sold, so the same tap that puts the sword on also disables its sale.
    EXPECT_FALSE(ButtonAt("Panel/SellButton").IsInteractable());
    // The list follows both pieces.
    EXPECT_EQ(mDialog->GetItemDataList()[static_cast<std::size_t>(RowOf(1))]->SlotId(), Define::NO_SLOT);
    // Taking it off leaves nothing worn.
    ClearSounds();
    Tap("Panel/OptionButton");
    // Taking a piece off plays the cancel sound, while putting it on plays the button sound.
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_CANCEL});
    EXPECT_EQ(Parts(2), Define::NO_SLOT);
    EXPECT_EQ(TextOf("Panel/OptionButton/Text"), "装備");
    EXPECT_TRUE(ButtonAt("Panel/SellButton").IsInteractable());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(InventoryDialogTest, ARefusedSwapKeepsTheWornPiece) {
    Show();
    Select(RowOf(2));
    // Both triggers look at NEW.partsId = 1, so they refuse putting a sword on but let one be
    // taken off. If the worn sword is released first, that write succeeds by itself and must be
    // undone when the second one fails.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE INSERT ON EquipItemTransaction WHEN NEW.partsId = 1 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON EquipItemTransaction WHEN NEW.partsId = 1 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_ANY_THROW(mDialog->OnClickOptionButton());
    EXPECT_EQ(Parts(1), 1);
    EXPECT_EQ(Parts(2), Define::NO_SLOT);
    // The list in memory has to be unchanged as well: sword 1 still reports slot 1.
    EXPECT_EQ(mDialog->GetItemDataList()[static_cast<std::size_t>(RowOf(1))]->SlotId(), 1);
}

TEST_F(InventoryDialogTest, LimitTextFollowsTheBigBags) {
    struct Case {
        int64_t bags;
        const char* limit;
    };
    // The limit is 50 plus 5 for each bag, up to 100: 1 bag gives 55, 9 give 95, 10 reach 100, and
    // 25 stay at 100 instead of 175.
    for (const Case& c : std::vector<Case>{{0, "50"}, {1, "55"}, {9, "95"}, {10, "100"}, {25, "100"}}) {
        SetStock(Define::DB_EX_ITEM_ID_BIG_BAG, c.bags);
        Show();
        EXPECT_EQ(TextOf("Panel/CounterPlate/MaxNum"), c.limit) << c.bags;
        EXPECT_EQ(TextOf("Panel/CounterPlate/HaveNum"), "3") << c.bags;
        // The bags raise the limit of the equipment page; the other three pages show no limit at
        // all.
        for (int page : {1, 2, 3}) {
            ShowPage(page);
            EXPECT_EQ(TextOf("Panel/CounterPlate/MaxNum"), "∞") << page;
        }
        ShowPage(0);
        EXPECT_EQ(TextOf("Panel/CounterPlate/MaxNum"), c.limit) << c.bags;
        // The dialog is removed before the next round opens one under the same name, so Object
        // finds the one built with the new stock.
        mDialog->Dismiss();
        StepFrames(1);
    }
}

TEST_F(InventoryDialogTest, PagesShowTheirOwnButtons) {
    Show();
    struct Case {
        int page;
        bool lock;
        const char* option;  // caption when shown, nullptr hidden
        const char* option2; // the same
    };
    // Nothing selected: no option buttons on any page.
    for (int page : {0, 1, 2, 3}) {
        ShowPage(page);
        EXPECT_FALSE(Shown("Panel/OptionButton")) << page;
        EXPECT_FALSE(Shown("Panel/OptionButton2")) << page;
        // Other items can't be locked, so page 3 is the one without a lock button, with or without
        // a selection.
        EXPECT_EQ(Shown("Panel/LockButton"), page != 3) << page;
        EXPECT_TRUE(Object("Panel/" + std::string(page == 0   ? "EquipLayout"
                                                  : page == 1 ? "SkillLayout"
                                                  : page == 2 ? "MemberLayout"
                                                              : "OtherLayout"))
                        .IsActiveSelf());
    }
    for (int page : {0, 1, 2, 3}) {
        ShowPage(page);
        // On page 3 the usable item 2 is chosen, so that its use button appears. Row 0 of the
        // equipment page is the worn sword, which is why its caption below offers to take it off.
        Select(page == 3 ? RowOf(2) : 0);
    }
    // Each page keeps its selection; switching shows the buttons of the shown page.
    for (const Case& c : std::vector<Case>{{2, true, nullptr, "スキル"},
                                           {0, true, "外す", "補正値"},
                                           {1, true, nullptr, nullptr},
                                           {3, false, "使う", nullptr},
                                           {2, true, nullptr, "スキル"}}) {
        // The pages are visited out of order and the member page twice, so a button or caption
        // left over from the page before would show up as a mismatch.
        ShowPage(c.page);
        EXPECT_TRUE(mDialog->IsSelected()) << c.page;
        EXPECT_EQ(Shown("Panel/LockButton"), c.lock) << c.page;
        EXPECT_EQ(Shown("Panel/OptionButton"), c.option != nullptr) << c.page;
        if (c.option != nullptr) {
            EXPECT_EQ(TextOf("Panel/OptionButton/Text"), c.option) << c.page;
        }
        EXPECT_EQ(Shown("Panel/OptionButton2"), c.option2 != nullptr) << c.page;
        if (c.option2 != nullptr) {
            EXPECT_EQ(TextOf("Panel/OptionButton2/Text"), c.option2) << c.page;
        }
    }
    // The member page's second button opens the member's skill.
    Tap("Panel/OptionButton2");
    EXPECT_NE(Canvas().Find("InventoryDialog/MemberSkillDialog"), nullptr);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(InventoryDialogTest, UsingAnItemOnlyShowsItsMessage) {
    Show();
    ShowPage(3);
    // The first tab lists the usable item 2.
    BaseData& item = Select(RowOf(2));
    // RowOf falls back to row 0 for an unlisted id, so the test stops here unless the right item
    // is selected.
    ASSERT_EQ(item.ItemId(), 2);
    EXPECT_TRUE(Shown("Panel/OptionButton"));
    // Other items have no price, so both the label and the first material place are hidden.
    EXPECT_FALSE(Shown("Panel/SellPlate/SellLabel"));
    EXPECT_FALSE(Shown("Panel/SellPlate/Material1"));
    EXPECT_EQ(TextOf("Panel/OtherLayout/LayoutPanel/MainSpec/Spec2"), "所持数 100");
    ClearSounds();
    Tap("Panel/OptionButton");
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    EXPECT_EQ(TextOf("SimpleDialog/Panel/TitleBar/Title"), "アイテム使用！");
    EXPECT_EQ(TextOf("SimpleDialog/Panel/Scroll View/Viewport/Content/Message"), "使っちゃうぜ！");
    Tap("SimpleDialog/Panel/Buttons/PositiveButton");
    StepFrames(1);
    // Using the item shows a message and spends nothing: the stock is still the 100 shown above.
    EXPECT_EQ(StoredNum(2), 100);
    // The sell button does nothing on this page.
    mDialog->OnClickSellButton();
    EXPECT_EQ(Canvas().Find("InventoryDialog/SimpleDialog"), nullptr);
    // An item that is not usable has no use button.
    Select(RowOf(6));
    EXPECT_FALSE(Shown("Panel/OptionButton"));
}

TEST_F(InventoryDialogTest, SellAllFromTheInventoryListsEveryPageAgain) {
    Show();
    // Visiting the member page first gives it a list from before the sale. Returning to page 0
    // leaves it hidden while the sale runs, so the checks at the end show that hidden pages are
    // refreshed too.
    ShowPage(2);
    ShowPage(0);
    const Materials before = StoredMaterials();
    Tap("Panel/AllSellButton");
    StepFrames(1);
    // The pointer is good until the frame step after the sale, which removes the sell-all dialog.
    auto* sell = Canvas().Find("InventoryDialog/AllSellDialog")->GetComponent<AllSellDialogController>();
    ASSERT_NE(sell, nullptr);
    // The fourth choice sells equipment, chips and members together.
    sell->GetGameObject().Find("Panel/Choices/Choice4")->GetComponent<engine::Button>()->OnClick().Invoke();
    // The prices are copied before the sale because the dialog that holds them is gone when the
    // stocks are compared.
    const Materials shown = sell->GetPrices().Get();
    sell->GetGameObject().Find("Panel/PositiveButton")->GetComponent<engine::Button>()->OnClick().Invoke();
    StepFrames(1);
    EXPECT_EQ(Canvas().Find("InventoryDialog/AllSellDialog"), nullptr);
    Materials expected = before;
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] += shown[i];
    EXPECT_EQ(StoredMaterials(), expected);
    // Left: the worn and the locked sword, the slotted chip, the party member.
    EXPECT_EQ(Count("EquipItemTransaction"), 2);
    EXPECT_EQ(Count("SkillChipTransaction"), 1);
    EXPECT_EQ(Count("MemberTransaction"), 1);
    // The sword tab lists two rows, the worn and the locked sword.
    EXPECT_EQ(mDialog->GetItemDataList().size(), 2u);
    EXPECT_EQ(TextOf("Panel/CounterPlate/HaveNum"), "2");
    // The member page, listed before the sale, lists again too.
    EXPECT_EQ(mDialog->GetLayout(InventoryDialogController::INDEX_MEMBER).GetItemDataList().size(), 1u);
    ShowPage(2);
    EXPECT_EQ(TextOf("Panel/CounterPlate/HaveNum"), "1");
    EXPECT_EQ(ExceptionCount(), 0);
}

// Takes three pictures: equipment with the free sword selected, the page of other items with the
// usable item, and the sell-all dialog over the inventory.
TEST_F(InventoryDialogTest, Look) {
    Show();
    Select(RowOf(2));
    StepFrames(10);
    Screenshot("InventoryDialog");
    ShowPage(3);
    Select(RowOf(2));
    StepFrames(2);
    Screenshot("InventoryDialogOther");
    Tap("Panel/AllSellButton");
    StepFrames(30);
    Screenshot("AllSellDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
