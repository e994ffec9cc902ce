/*
 * Checks the shop that sells items for gold coins: which entries are offered, what a purchase
 * writes, and what happens when coins are short or the database refuses. OpenShop builds a scene
 * with a header, opens the shop entry and taps through to the coin shop, keeping pointers that the
 * other helpers use, so it has to run first. Stock and coins are set before opening; a test that
 * changes them later does so to let the dialog's view and the stored rows drift apart. Results are
 * read from the rows as well as from header, counter and list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/base/HeaderPanel.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/shop/ShopCoinDialogController.h"
#include "menu/shop/ShopSelectDialogBuilder.h"
#include "menu/shop/ShopSelectDialogController.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/items/BaseData.h"
#include "tests/menu/MenuFixture.h"
#include "tests/menu/layouts/ListedRow.h"
#include "tests/menu/base/PlayBaseFixture.h"
#include "tests/menu/member/MemberFixture.h"

namespace menutest {
namespace {

// The statements in this file spell the same item as 202, so the two have to stay in step.
constexpr int COIN = Define::DB_EX_ITEM_ID_GOLD_COIN;
constexpr int BIG_BAG = Define::DB_EX_ITEM_ID_BIG_BAG;
constexpr int AUTO_SELL = Define::DB_EX_ITEM_ID_AUTO_SELL;
constexpr int STONE = 2; // 3 units for 10 coins

// The fixture's coin shop: the big bag (100 coins), the auto-sell item (300) and 3 power-up stones
// (10), opened from the shop entry of a menu scene whose header shows the coins.
class ShopCoinDialogTest : public MemberFixture {
protected:
    void SeedOwned(SqliteDatabase& db) override {
        MemberFixture::SeedOwned(db);
        ItemTest::Exec(db,
                       "INSERT INTO ExpandableItemMaster (id, nameId, descriptionId, kind) VALUES "
                       "(202, 1010, 1010, 2);");
        // The row has to exist even at 0, because SetCoins only updates and would otherwise change
        // nothing without any error.
        ItemTest::Exec(db, "INSERT INTO ExpandableItemTransaction (itemId, num) VALUES (202, '0');");
    }

    void SetUp() override {
        MemberFixture::SetUp();
        CharaStatusHolder::Init();
    }
    void TearDown() override {
        // The status holder is static and keeps its listeners between tests, so they are removed
        // before the base fixture takes down the scene.
        CharaStatusHolder::ClearEventListener();
        MemberFixture::TearDown();
    }

    // Writes the row and tells nobody. An open shop and its header go on showing the old amount,
    // which the test of coins running short depends on.
    void SetCoins(int64_t coins) {
        Exec("UPDATE ExpandableItemTransaction SET num = '" + std::to_string(coins) +
             "' WHERE itemId = 202;");
    }

    // Each call builds a new scene and replaces mCtr, mEntry and mShop, so pointers and references
    // from an earlier call should not be used afterwards. The shop is found as a child of the
    // entry dialog, and dismissing the entry ends the round for both.
    ShopCoinDialogController& OpenShop() {
        engine::GameObject& scene = engine::GameObject::Create("Scene");
        scene.SetParent(&Canvas());
        scene.Rect().SetAnchorMin({0, 0});
        scene.Rect().SetAnchorMax({1, 1});
        scene.Rect().SetSizeDelta({0, 0});
        mCtr = &scene.AddComponent<playbasetest::TestPlayCtr>();
        StepFrames(1);
        ShopSelectDialogBuilder builder;
        builder.SetMenuController(mCtr);
        mEntry = &builder.Show(Canvas());
        StepFrames(1);
        engine::UiHarness::Tap(*mEntry->GetGameObject().Find("Panel/NormalButton"));
        StepFrames(2);
        mShop = mEntry->GetGameObject().Find("ShopCoinDialog")->GetComponent<ShopCoinDialogController>();
        return *mShop;
    }
    std::vector<int> Offered() {
        std::vector<int> ids;
        for (const auto& item : mShop->GetSelectedLayout().GetItemDataList())
            ids.push_back(item->ItemId());
        return ids;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after the
    // call still run with nothing selected.
    void Select(int itemId) {
        ASSERT_TRUE(menutest::ClickListedItem(mShop->GetSelectedLayout(), itemId))
            << "item " << itemId << " is not offered";
        StepFrames(1);
    }
    engine::GameObject& Panel() { return *mShop->GetGameObject().Find("Panel"); }
    engine::Button& Exchange() {
        return *Panel().Find("ButtonPanel/ExchangeButton")->GetComponent<engine::Button>();
    }
    void TapExchange() {
        engine::UiHarness::Tap(Exchange().GetGameObject());
        StepFrames(1);
    }
    engine::Text& Price() { return *Panel().Find("PricePlate/Price")->GetComponent<engine::Text>(); }
    std::string HeaderCoins() {
        return engine::UiHarness::ReadText(*mCtr->GetHeaderPanel().GetGameObject().Find("Coin"));
    }
    std::string Counter() { return engine::UiHarness::ReadText(*Panel().Find("SpecialItemNum")); }

    // Null until OpenShop has run, and not owned here: the objects belong to the scene tree.
    playbasetest::TestPlayCtr* mCtr = nullptr;
    ShopSelectDialogController* mEntry = nullptr;
    ShopCoinDialogController* mShop = nullptr;
};

// Nine bags still leave room for one more, the tenth closes the offer. The auto-sell item is
// offered at 0 and gone at 1. The stones appear in every case, and the order of the list stays the
// same when an entry drops out.
TEST_F(ShopCoinDialogTest, TheBigBagIsOfferedUpToNineOwnedAndTheAutoSellUntilOneIsOwned) {
    struct Case {
        int64_t bags;
        int64_t autoSell;
        std::vector<int> offered;
    };
    for (const Case& c : std::vector<Case>{
             {9, 0, {BIG_BAG, AUTO_SELL, STONE}}, {10, 0, {AUTO_SELL, STONE}}, {9, 1, {BIG_BAG, STONE}}}) {
        SCOPED_TRACE(std::to_string(c.bags) + " bags, " + std::to_string(c.autoSell) + " auto-sell");
        SetStock(BIG_BAG, c.bags);
        SetStock(AUTO_SELL, c.autoSell);
        OpenShop();
        EXPECT_EQ(Offered(), c.offered);
        mEntry->Dismiss();
        StepFrames(1);
    }
}

// The 110 coins are spent in two steps: 10 for the stones leaves 100, exactly the price of the
// bag, which leaves 0. The stones go from 100 to 103 because one purchase gives three units, and
// the fixture's nine bags become ten.
TEST_F(ShopCoinDialogTest, APurchaseDownToExactlyNoCoinsUpdatesStockCounterAndHeader) {
    SetCoins(110);
    OpenShop();
    EXPECT_EQ(HeaderCoins(), "110");
    EXPECT_EQ(Counter(), "110");
    EXPECT_FALSE(Exchange().IsInteractable());
    EXPECT_FALSE(Panel().Find("PricePlate/Price")->IsActiveSelf());
    Select(STONE);
    EXPECT_EQ(Price().GetText(), "10");
    EXPECT_TRUE(Exchange().IsInteractable());
    // Cleared after the selection, so that the list below holds only the sounds of the purchase.
    ClearSounds();
    TapExchange();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button", "sound_cashregister"}));
    EXPECT_EQ(StoredNum(STONE), 103);
    EXPECT_EQ(StoredNum(COIN), 100);
    EXPECT_EQ(HeaderCoins(), "100");
    EXPECT_EQ(Counter(), "100");
    // The big bag at exactly its price: the last coin goes, the bag becomes the tenth and leaves.
    Select(BIG_BAG);
    TapExchange();
    EXPECT_EQ(StoredNum(COIN), 0);
    EXPECT_EQ(StoredNum(BIG_BAG), 10);
    EXPECT_EQ(HeaderCoins(), "0");
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(Offered(), (std::vector<int>{AUTO_SELL, STONE}));
    // The bought entry has left the list, so the selection must go with it; a button still enabled
    // here would act on an item no longer offered.
    EXPECT_FALSE(mShop->GetSelectedLayout().IsSelected());
    EXPECT_FALSE(Exchange().IsInteractable());
    // With no coins left the next entry's price shows red and cannot be exchanged.
    Select(STONE);
    EXPECT_FALSE(Exchange().IsInteractable());
    EXPECT_EQ(Price().GetColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(ShopCoinDialogTest, BuyingTheAutoSellItemTakesItOffTheList) {
    SetCoins(300);
    OpenShop();
    Select(AUTO_SELL);
    // With coins equal to the price the entry counts as affordable and the price stays white.
    EXPECT_EQ(Price().GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    TapExchange();
    EXPECT_EQ(StoredNum(AUTO_SELL), 1);
    EXPECT_EQ(Offered(), (std::vector<int>{BIG_BAG, STONE}));
    EXPECT_EQ(HeaderCoins(), "0");
}

TEST_F(ShopCoinDialogTest, CoinsThatRanShortSinceTheEntryWasShownBuyNothing) {
    SetCoins(10);
    OpenShop();
    Select(STONE);
    ASSERT_TRUE(Exchange().IsInteractable());
    // The button was enabled for 10 coins and stays so, since nothing refreshes it. The purchase
    // must therefore look at the stored coins again when tapped; the header keeps its old 10
    // because a refused purchase updates nothing.
    SetCoins(9);
    ClearSounds();
    TapExchange();
    EXPECT_EQ(engine::UiHarness::ReadText(*mShop->GetGameObject().Find("Toast")), "素材が足りません");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button", "sound_failed"}));
    EXPECT_EQ(StoredNum(STONE), 100);
    EXPECT_EQ(StoredNum(COIN), 9);
    EXPECT_EQ(HeaderCoins(), "10");
}

TEST_F(ShopCoinDialogTest, ARefusedWriteLeavesStockAndCoinsAsTheyWere) {
    SetCoins(50);
    OpenShop();
    Select(STONE);
    // The payment is refused whether it is written as an insert or as an update, hence two
    // triggers. Both match only the coin's row, so adding the stones would go through if it were
    // not undone with the payment.
    Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON ExpandableItemTransaction WHEN NEW.itemId = 202 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    Exec(
        "CREATE TRIGGER refuse2 BEFORE UPDATE ON ExpandableItemTransaction WHEN NEW.itemId = 202 BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END;");
    // Called directly rather than by a tap, so that the exception arrives here and can be checked.
    EXPECT_ANY_THROW(mShop->OnClickPositiveButton());
    EXPECT_EQ(StoredNum(STONE), 100);
    EXPECT_EQ(BaseData::GetStockNum(STONE), 100);
    EXPECT_EQ(StoredNum(COIN), 50);
}

TEST_F(ShopCoinDialogTest, AnEntryRowShowsNoOwnedCount) {
    // The row's number would be the units one purchase gives, already in the name as "×N個", and
    // would read as the stock the player holds.
    SetStock(STONE, 0);
    OpenShop();
    engine::GameObject* content = Panel().Find("Layout/TableView/Content");
    ASSERT_NE(content, nullptr);
    menutest::ExpectRowsWithoutOwnedCount(*content);
}

TEST_F(ShopCoinDialogTest, Look) {
    SetCoins(120);
    // One of the shipped names that is longer than the row's name column.
    Exec("INSERT INTO TextMaster (id, define) VALUES (9901, 'グレードアップの欠片');");
    Exec("UPDATE ExpandableItemMaster SET nameId = 9901 WHERE id = " + std::to_string(STONE) + ";");
    OpenShop();
    Select(AUTO_SELL);
    StepFrames(5);
    Screenshot("ShopCoinDialog");
    // Closing the coin shop uncovers the entry dialog it was opened from, which is the subject of
    // the second picture.
    mShop->Dismiss();
    StepFrames(10);
    Screenshot("ShopSelectDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
