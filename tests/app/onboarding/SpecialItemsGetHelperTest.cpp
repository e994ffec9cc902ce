#include "app/onboarding/SpecialItemsGetHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/LockFlgManager.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "tests/app/onboarding/OnboardingFixture.h"

namespace {

using onboardingtest::OnboardingFixture;
using Helper = SpecialItemsGetHelper;

// The state lines are compared character for character, so the leading newline, the full-width
// space and the colour tags all count.
constexpr const char* BEFORE = "\n　<color=#72FFB9>【入手済み】</color>";
constexpr const char* NOW = "\n　<color=#FFFF80>【入手しました！】</color>";
constexpr const char* NOT_DUE = "\n　<color=#FF9999>【未入手】</color>";
// Belongs to the fourth bonus only: a player who already owns auto-sell is expected to get 1300
// coins in its place.
constexpr const char* COINS_NOTE = "\n　→すでに持っているので\n　　金ピカコイン1300枚をお渡しします";

// Builds the whole expected list, with states in flag order. The coins note goes between the
// fourth bonus and its state line, not after it.
std::string ListText(const std::array<const char*, 4>& states, bool coinsNote = false) {
    return std::string("★ベルトレ インストール特典\n　金ピカコイン10枚") + states[0] +
           "\n\n★ベルトレ ゲームクリア特典\n　装備アイテム「レベッカの宝石」" + states[1] +
           "\n\n★ベルトレ 隠しキャラ加入済み特典\n　SSメンバー「イライザちゃん」" + states[2] +
           "\n\n★ベルトレ おまけシナリオクリア特典\n　永続アイテム「自動売却システム」" +
           (coinsNote ? COINS_NOTE : "") + states[3];
}

class SpecialItemsGetHelperTest : public OnboardingFixture {
protected:
    // The cases compare this count directly with the number granted, which relies on the shipped
    // database owning none of the bonus item. The same holds for OwnedMembers.
    static int OwnedEquip() {
        return static_cast<int>(MyDatabase::Require<EquipItemTransactionTable>()
                                    .SelectFromMasterId(Helper::EQUIP_ITEM_ID)
                                    .size());
    }
    static int OwnedMembers() {
        return static_cast<int>(MyDatabase::Require<MemberTransactionTable>()
                                    .SelectFromMasterId(Define::DB_MEMBER_ID_ELIZA)
                                    .size());
    }
    static void SetStored(const std::string& flags) {
        Game().veltraceFlgs = flags;
        // Writes the edited row out, so that StoredGame sees the starting flags even when Grant
        // has nothing to change.
        MyDatabase::Require<GameTransactionTable>().Update();
    }
    static void OwnAutoSell() {
        auto record =
            MyDatabase::Require<ExpandableItemTransactionTable>().GetRecord(Define::DB_EX_ITEM_ID_AUTO_SELL);
        record->Add(1);
        MyDatabase::Require<ExpandableItemTransactionTable>().Update(*record);
    }
};

TEST_F(SpecialItemsGetHelperTest, GrantsWhatIsDueAndNotYetGrantedOnce) {
    struct Case {
        std::string stored;
        std::vector<int> server;
        bool ownsAutoSell;
        int64_t coins;
        int equip;
        int members;
        // Gain expected for a player without the item. It is ignored when ownsAutoSell is set,
        // because the stock must then stay as it was.
        int64_t autoSell;
        std::string storedAfter;
        std::string list;
    };
    const std::vector<Case> cases = {
        {"0.0.0.0", {1, 1, 1, 1}, false, 10, 1, 1, 1, "1.1.1.1", ListText({NOW, NOW, NOW, NOW})},
        {"0.0.0.0", {1, 1, 1, 1}, true, 1310, 1, 1, 1, "1.1.1.1", ListText({NOW, NOW, NOW, NOW}, true)},
        {"1.1.1.1", {1, 1, 1, 1}, false, 0, 0, 0, 0, "1.1.1.1", ListText({BEFORE, BEFORE, BEFORE, BEFORE})},
        {"1.1.1.1", {0, 0, 0, 0}, false, 0, 0, 0, 0, "1.1.1.1", ListText({BEFORE, BEFORE, BEFORE, BEFORE})},
        // A bonus granted once stays granted whatever the server says later.
        {"1.0.0.0", {0, 1, 0, 0}, false, 0, 1, 0, 0, "1.1.0.0", ListText({BEFORE, NOW, NOT_DUE, NOT_DUE})},
        {"0.0.0.0",
         {0, 0, 0, 0},
         false,
         0,
         0,
         0,
         0,
         "0.0.0.0",
         ListText({NOT_DUE, NOT_DUE, NOT_DUE, NOT_DUE})},
        {"0.0.1.0", {0, 0, 0, 1}, false, 0, 0, 0, 1, "0.0.1.1", ListText({NOT_DUE, NOT_DUE, BEFORE, NOW})},
        // Only 1 is due; other numbers from the server are not.
        {"0.0.0.0", {2, -1, 0, 1}, false, 0, 0, 0, 1, "0.0.0.1", ListText({NOT_DUE, NOT_DUE, NOT_DUE, NOW})},
        // Damaged stored values: missing or unreadable places count as 0.
        {"1.1", {1, 1, 1, 0}, false, 0, 0, 1, 0, "1.1.1.0", ListText({BEFORE, BEFORE, NOW, NOT_DUE})},
        {"x.1.abc.", {1, 0, 0, 0}, false, 10, 0, 0, 0, "1.1.0.0", ListText({NOW, BEFORE, NOT_DUE, NOT_DUE})},
        {"", {1, 0, 0, 0}, false, 10, 0, 0, 0, "1.0.0.0", ListText({NOW, NOT_DUE, NOT_DUE, NOT_DUE})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + (c.ownsAutoSell ? " owning auto-sell" : ""));
        // The framework has already run SetUp once, so that state is torn down first. Its own
        // final TearDown then ends the last case.
        TearDown();
        SetUp();
        SetStored(c.stored);
        if (c.ownsAutoSell) OwnAutoSell();
        // Both stocks are read after OwnAutoSell, so the item added there is part of the baseline.
        // Coins are checked as a difference, which leaves the player's starting stock out of the
        // result.
        const int64_t coins = Stock(Define::DB_EX_ITEM_ID_GOLD_COIN);
        const int64_t autoSell = Stock(Define::DB_EX_ITEM_ID_AUTO_SELL);

        const Helper::Result result = Helper::Grant(c.server);

        EXPECT_EQ(result.text, c.list);
        // A grant turns at least one flag into 1, so a difference between the two texts tells
        // whether one was expected.
        EXPECT_EQ(result.granted, c.storedAfter != c.stored);
        EXPECT_EQ(Stock(Define::DB_EX_ITEM_ID_GOLD_COIN) - coins, c.coins);
        EXPECT_EQ(Stock(Define::DB_EX_ITEM_ID_AUTO_SELL), autoSell + (c.ownsAutoSell ? 0 : c.autoSell));
        EXPECT_EQ(OwnedEquip(), c.equip);
        EXPECT_EQ(OwnedMembers(), c.members);
        // Nothing granted: the stored text is left exactly as it was.
        EXPECT_EQ(StoredGame().veltraceFlgs, c.storedAfter);
    }
}

TEST_F(SpecialItemsGetHelperTest, TheGrantedRowsCarryTheBonusValuesAndTheLock) {
    SetStored("0.0.0.0");
    Helper::Grant({0, 1, 1, 0});
    const auto equip =
        MyDatabase::Require<EquipItemTransactionTable>().SelectFromMasterId(Helper::EQUIP_ITEM_ID);
    // Stops the test before equip[0] is read, since indexing an empty vector is undefined.
    ASSERT_EQ(equip.size(), 1u);
    EXPECT_EQ(equip[0].materialId, 32);
    EXPECT_EQ(equip[0].optionIds, "0.0.0");
    EXPECT_EQ(equip[0].optionValues, "0.0.0");
    EXPECT_TRUE(LockFlgManager::IsLockItem(equip[0].lockFlg));
    EXPECT_EQ(equip[0].partsId, Define::NO_SLOT);
    EXPECT_FALSE(equip[0].registerDate.empty());
    const auto members =
        MyDatabase::Require<MemberTransactionTable>().SelectFromMasterId(Define::DB_MEMBER_ID_ELIZA);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].optionIds, "269.260.106");
    EXPECT_EQ(members[0].optionValues, "500.-2000.2000");
    EXPECT_TRUE(LockFlgManager::IsLockItem(members[0].lockFlg));
    EXPECT_EQ(members[0].slotId, Define::NO_SLOT);
}

TEST_F(SpecialItemsGetHelperTest, AFullEquipmentListStillReceivesTheBonusItem) {
    SetStored("0.0.0.0");
    // The fillers are counted by kind, so the kind is taken from the bonus item itself to fill the
    // very list it would join.
    const int kind =
        MyDatabase::Require<EquipItemMasterTable>().SelectFromPrimaryKey(Helper::EQUIP_ITEM_ID)->kind;
    auto& owned = MyDatabase::Require<EquipItemTransactionTable>();
    // Each filler is a copy of the bonus item and so of its kind, which is what brings the loop to
    // an end. AddNewRecordNonLimit is the call that adds regardless of the limit.
    while (owned.SelectCountFromKind(kind) < Define::MAX_LIST_ITEM_NUM()) {
        EquipItemTransactionData filler;
        filler.itemId = Helper::EQUIP_ITEM_ID;
        filler.masterData =
            MyDatabase::Require<EquipItemMasterTable>().SelectFromPrimaryKey(Helper::EQUIP_ITEM_ID);
        filler.optionIds = filler.optionValues = "0.0.0";
        owned.AddNewRecordNonLimit(filler);
    }
    // The fillers share the bonus item's id, so the count is already above zero here and the grant
    // has to add exactly one to it.
    const int before = OwnedEquip();
    Helper::Grant({0, 1, 0, 0});
    EXPECT_EQ(OwnedEquip(), before + 1);
    EXPECT_EQ(StoredGame().veltraceFlgs, "0.1.0.0");
}

TEST_F(SpecialItemsGetHelperTest, TheDialogListsTheBonusesAndAnnouncesOnlyAGrant) {
    struct Case {
        std::string stored;
        bool announce;
    };
    // The server reports all four as due both times, so only the stored flags decide whether
    // anything is granted and announced.
    for (const Case& c : {Case{"0.0.0.0", true}, Case{"1.1.1.1", false}}) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        SetStored(c.stored);
        int clicks = 0;
        Helper::GetAndShow(Canvas(), {1, 1, 1, 1}, [&] { ++clicks; });
        // Gives the dialog frames to appear before the texts and sounds are read.
        StepFrames(40);
        // Compares the whole list, so a second announcement or any other sound fails too.
        EXPECT_EQ(Sounds(),
                  c.announce ? std::vector<std::string>{"sound_announce"} : std::vector<std::string>{});
        ASSERT_NE(engine::UiHarness::FindByText("連携特典"), nullptr);
        const std::string expected =
            TextManager::Get(TextManager::KEY::DESC_GET_SPECIAL_ITEMS) +
            (c.announce ? ListText({NOW, NOW, NOW, NOW}) : ListText({BEFORE, BEFORE, BEFORE, BEFORE}));
        // The message as the player reads it: the colour tags are markup, not text.
        const std::string visible =
            std::regex_replace(expected, std::regex("<color=#[0-9A-F]{6}>|</color>"), "");
        const std::vector<std::string> texts = engine::UiHarness::VisibleTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), visible), texts.end());
        if (c.announce) apptest::Screenshot("SpecialItemsDialog");
        // Drops the announcement, so that the check after the tap sees the button's sound alone.
        ClearSounds();
        engine::UiHarness::TapText("OK");
        Step();
        // Exactly one call: the callback must neither be lost nor run twice for one tap. It refers
        // to a local of this iteration, so the dialog also has to be gone before the next one.
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_button"});
        EXPECT_EQ(engine::UiHarness::FindByText("連携特典"), nullptr);
    }
}

} // namespace
