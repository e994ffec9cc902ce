/*
 * Tests the dialog that creates item chips and levels them up by pressing its tabs, rows and
 * buttons, then checking the texts, the sounds and the rows stored in the database. A test puts
 * chip levels and stock in place, calls Show to build a dialog and pick a row, queues rolls on
 * mScript and presses a button. Rolls have to be queued before the press, because each step takes
 * its outcome from the script. Expected level-up costs come from CostOf, which asks the same
 * adapter and rule classes as the dialog, while creation costs are written out as numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/powerup/CreateItemChipDialogBuilder.h"
#include "menu/powerup/CreateItemChipDialogController.h"
#include "model/growth/GetInfoAboutLevelUpItemChip.h"
#include "model/items/BaseData.h"
#include "model/items/ItemChipDataAdapter.h"
#include "model/items/NextLevelSpecInfo.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

constexpr int WATER = 102;
constexpr int WIND = 103;
constexpr int EARTH = 104;
constexpr int THUNDER = 105;
constexpr int PLANT = 106;
constexpr int CREATE_STONE = 11;
constexpr int BOTTLE = 3; // created, level 4, class 2, second tab
constexpr int POTION = 4; // not created, class 1, first tab; needs the bottle at level 5
constexpr int RECOVERY_TAB = 0;
constexpr int ATTACK_TAB = 1;

// The fixture's item chips listed by the shipped item-chip dialog with the item-chip rule.
class CreateItemChipDialogTest : public MenuFixture {
protected:
    // The expected texts below are Japanese literals, so the language is set before a dialog is
    // built.
    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }

    // Opens the dialog on a tab and row, running a frame after each action so the dialog can react
    // before the next one. The rule is static because the adapter is given its address and the
    // dialog goes on using the adapter after this function returns.
    CreateItemChipDialogController& Show(int tab, int row = 0) {
        static const GetInfoAboutLevelUpItemChip sRule;
        auto adapter = std::make_shared<ItemChipDataAdapter>();
        adapter->SetIGetInfoAboutPowerUp(&sRule);
        CreateItemChipDialogBuilder builder;
        builder.SetTitle("アイテムチップ");
        builder.SetDataAdapter(adapter);
        mDialog = &builder.Show(Canvas());
        StepFrames(1);
        mDialog->GetLayout(0).OnClickTabButton(tab);
        StepFrames(1);
        mDialog->GetLayout(0).OnClickTableViewItem(row);
        StepFrames(1);
        return *mDialog;
    }

    // Writes straight to the database, past the dialog. Callers do this before Show, so the dialog
    // is built on the new level.
    static void SetChipLevel(int chipId, int level) {
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(
            "UPDATE ItemChipTransaction SET level = ? WHERE chipId = ?;", {level, chipId});
    }
    // Reads level and release flag from the database, not from the dialog, so it shows what was
    // really saved. The chip needs a row already, since table[0] is read without a check.
    static std::pair<int, bool> StoredChip(int chipId) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT level, releaseFlg FROM ItemChipTransaction WHERE chipId = ?;", {chipId});
        return {DbColumn::GetIntValue(table[0], "level"), DbColumn::GetIntValue(table[0], "releaseFlg") != 0};
    }

    // What the bottle's steps from the given levels cost, summed per material.
    static std::map<int, int64_t> CostOf(const std::vector<int>& levels) {
        static const GetInfoAboutLevelUpItemChip sRule;
        ItemChipDataAdapter adapter;
        adapter.SetIGetInfoAboutPowerUp(&sRule);
        // The bottle is taken as the first entry of the attack tab, so the listing order matters
        // here.
        std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(ATTACK_TAB);
        std::map<int, int64_t> sum;
        for (int level : levels) {
            // Moves the item to the asked level so that NextInfo describes the step from there. A
            // level given twice is counted twice, which is how a failed step that is tried again
            // gets its price.
            adapter.UpdateItemLevel(*items[0], level, 0);
            for (const IdAndNumPair& pair : *items[0]->NextInfo()->GetNeedMaterialList())
                sum[pair.mId] += pair.mNum;
        }
        return sum;
    }

    // The path starts below the dialog's Panel and must lead to an object with a Button, since
    // neither lookup is checked.
    engine::Button& Button(const std::string& path) {
        return *Canvas().Find("CreateItemChipDialog/Panel/" + path)->GetComponent<engine::Button>();
    }
    engine::Button& CreateButton() { return Button("ButtonPanel2/CreateButton"); }
    engine::Button& PowerUpButton() { return Button("ButtonPanel1/PowerUpButton"); }
    bool IsShown(const std::string& path) {
        return Canvas().Find("CreateItemChipDialog/Panel/" + path)->IsActiveSelf();
    }
    std::string TextOf(const std::string& path) {
        return Canvas().Find("CreateItemChipDialog/Panel/" + path)->GetComponent<engine::Text>()->GetText();
    }
    // With no toast on screen the result is an empty string, so a missing toast shows up as a
    // failed comparison.
    std::string ToastText() {
        engine::GameObject* toast = mDialog->GetGameObject().Find("Toast");
        return toast == nullptr ? std::string()
                                : toast->Find("Text")->GetComponent<engine::Text>()->GetText();
    }

    // Null until Show, which points it at the newest dialog; after Dismiss it must not be used
    // until Show has run again.
    CreateItemChipDialogController* mDialog = nullptr;
};

TEST_F(CreateItemChipDialogTest, ACreatedChipShowsTheLevelUpModeWithItsChance) {
    Show(ATTACK_TAB);
    EXPECT_TRUE(mDialog->IsLevelUpMode());
    EXPECT_TRUE(IsShown("Layout/LayoutPanel"));
    EXPECT_FALSE(IsShown("Layout/CreateLayout"));
    EXPECT_FALSE(IsShown("ButtonPanel2"));
    EXPECT_EQ(TextOf("ButtonPanel1/PowerUpButton/MiniText"), "成功率 98.8%"); // 10000 - 30 x 4
    EXPECT_TRUE(PowerUpButton().IsInteractable());
    // The fixture stocks 50 of the creation item, the figure the creation tests count down from.
    EXPECT_EQ(mDialog->GetSpecialItemNumText()->GetText(), "50");
}

TEST_F(CreateItemChipDialogTest, CreationWaitsForThePremiseChipsLevel) {
    struct Case {
        const char* name;
        int bottleLevel;
        bool ready;
    };
    // The potion needs the bottle at level 5, so 4 and 5 are the two sides of the limit. Mode and
    // condition text are the same in both cases; the button alone tells them apart.
    for (const Case& c :
         std::vector<Case>{{"premise one level short", 4, false}, {"premise at its level", 5, true}}) {
        SCOPED_TRACE(c.name);
        SetChipLevel(BOTTLE, c.bottleLevel);
        Show(RECOVERY_TAB);
        EXPECT_FALSE(mDialog->IsLevelUpMode());
        EXPECT_TRUE(IsShown("Layout/CreateLayout"));
        EXPECT_FALSE(IsShown("Layout/LayoutPanel"));
        EXPECT_EQ(CreateButton().IsInteractable(), c.ready);
        EXPECT_EQ(TextOf("Layout/CreateLayout/NeedMaterials/Note"), "条件1：火炎瓶をLv.5以上にする\n");
        // The next case opens a dialog under the same name, and lookups go by name, so the old one
        // is dismissed and given a frame first.
        mDialog->Dismiss();
        StepFrames(1);
    }
}

TEST_F(CreateItemChipDialogTest, CreationSpendsThePricesAndReleasesTheChip) {
    SetChipLevel(BOTTLE, 5);
    SetStock(WIND, 100); // the potion's level-up material
    Show(RECOVERY_TAB);
    mScript->Push(9999); // the roll of a certain step cannot fail
    // Drops the sounds made while opening, so the exact list checked below holds just those of the
    // click.
    ClearSounds();
    CreateButton().OnClick().Invoke();
    // A new chip starts at level 0; creation sets the release flag and does not raise the level.
    EXPECT_EQ(StoredChip(POTION), std::make_pair(0, true));
    // BasePrices 10 water and 5 earth, and class 1 to the fifth of the creation item.
    EXPECT_EQ(StoredNum(WATER), 90);
    EXPECT_EQ(StoredNum(EARTH), 95);
    EXPECT_EQ(StoredNum(CREATE_STONE), 49);
    EXPECT_EQ(BaseData::GetStockNum(CREATE_STONE), 49);
    EXPECT_EQ(mDialog->GetSpecialItemNumText()->GetText(), "49");
    EXPECT_EQ(ToastText(), "成功したよ！");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button", "sound_success"}));
    // The chip now levels up.
    EXPECT_TRUE(mDialog->IsLevelUpMode());
    EXPECT_TRUE(mDialog->GetSelectedItemData().IsReleased());
    EXPECT_TRUE(PowerUpButton().IsInteractable());
    // The chance falls by 30 of 10000 per level, so at level 0 it is the full 10000.
    EXPECT_EQ(TextOf("ButtonPanel1/PowerUpButton/MiniText"), "成功率 100%");
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(CreateItemChipDialogTest, ARefusedReleaseLeavesTheStockUnspent) {
    SetChipLevel(BOTTLE, 5);
    Show(RECOVERY_TAB);
    // One trigger stops inserts and the other updates, so the release is refused whichever
    // statement saves it. Both are added after Show, so opening the dialog is not affected.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE INSERT ON ItemChipTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON ItemChipTransaction BEGIN SELECT RAISE(ABORT, "
        "'refused'); "
        "END;");
    mScript->Push(0);
    EXPECT_ANY_THROW(mDialog->OnClickCreateButton());
    EXPECT_EQ(StoredChip(POTION), std::make_pair(0, false));
    // Prices and release must land together or not at all: the stored stock and the count BaseData
    // reports both have to read as before the click.
    EXPECT_EQ(StoredNum(WATER), 100);
    EXPECT_EQ(StoredNum(CREATE_STONE), 50);
    EXPECT_EQ(BaseData::GetStockNum(CREATE_STONE), 50);
    // The tab is listed again from the database, so the row no longer reads as created.
    ASSERT_EQ(mDialog->GetItemDataList().size(), 1u);
    EXPECT_FALSE(mDialog->GetItemDataList()[0]->IsReleased());
}

TEST_F(CreateItemChipDialogTest, OneStepRaisesOrFailsAndWritesAtOnce) {
    struct Case {
        const char* name;
        int roll;
        int level;
        const char* toast;
    };
    // The chance at level 4 is 9880 of 10000.
    for (const Case& c : std::vector<Case>{{"success", 9879, 5, "+1 レベルアップ！"},
                                           {"failure", 9880, 4, "失敗しちゃった……"}}) {
        SCOPED_TRACE(c.name);
        // The first case leaves the bottle at level 5 with part of the stock spent, so level and
        // stock are put back for each case.
        SetChipLevel(BOTTLE, 4);
        SetStock(THUNDER, 100);
        SetStock(PLANT, 100);
        SetStock(CREATE_STONE, 50);
        const std::map<int, int64_t> cost = CostOf({4});
        Show(ATTACK_TAB);
        mScript->Push(c.roll);
        PowerUpButton().OnClick().Invoke();
        // Checked with no frame in between, because a single step must be stored by the time the
        // click returns.
        EXPECT_EQ(StoredChip(BOTTLE), std::make_pair(c.level, true));
        EXPECT_EQ(StoredNum(THUNDER), 100 - cost.at(THUNDER));
        EXPECT_EQ(StoredNum(PLANT), 100 - cost.at(PLANT));
        EXPECT_EQ(StoredNum(CREATE_STONE), 50 - cost.at(CREATE_STONE));
        EXPECT_EQ(ToastText(), c.toast);
        mDialog->Dismiss();
        StepFrames(1);
    }
}

TEST_F(CreateItemChipDialogTest, HundredRunStopsAtAShortageAndWritesOnceAtTheEnd) {
    // Stock for exactly four steps: 4 -> 5, a failure at 5, 5 -> 6, 6 -> 7.
    const std::map<int, int64_t> cost = CostOf({4, 5, 5, 6});
    // Each material is set to exactly the summed cost, so a fifth step has nothing to pay with.
    for (const auto& [id, num] : cost)
        SetStock(id, num);
    Show(ATTACK_TAB);
    // The rolls match the steps in order: 0 succeeds, 9999 misses at level 5, and two more 0s lead
    // to 6 and 7.
    mScript->Push(0).Push(9999).Push(0).Push(0);
    Button("ButtonPanel1/HundredButton").OnClick().Invoke();
    EXPECT_TRUE(mDialog->IsProcessing());
    EXPECT_TRUE(IsShown("NoTouchPanel"));
    StepFrames(2);
    // Two frames in, the run is still going and the database has to show the old level and the
    // full stock, since the result is written at the end.
    EXPECT_EQ(StoredChip(BOTTLE), std::make_pair(4, true));
    EXPECT_EQ(StoredNum(CREATE_STONE), cost.at(CREATE_STONE));
    // Presses during a run have to be ignored. An extra step would take a roll or material that
    // the four planned steps need.
    mDialog->OnClickPowerUpButton();
    mDialog->OnClickTenButton();
    StepFrames(6);
    EXPECT_FALSE(mDialog->IsProcessing());
    EXPECT_FALSE(IsShown("NoTouchPanel"));
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(StoredChip(BOTTLE), std::make_pair(7, true));
    for (const auto& [id, num] : cost)
        EXPECT_EQ(StoredNum(id), 0) << id;
    // The toast gives the net gain, 7 - 4 = 3; the failed step adds nothing.
    EXPECT_EQ(ToastText(), "+3 レベルアップ！");
    EXPECT_FALSE(PowerUpButton().IsInteractable());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(CreateItemChipDialogTest, HundredRunFromLevel99StopsAtTheMaximum) {
    SetChipLevel(BOTTLE, 99);
    // With a billion of each material a shortage cannot end the run, so the level limit must.
    for (int id : {THUNDER, PLANT, CREATE_STONE})
        SetStock(id, 1000000000);
    Show(ATTACK_TAB);
    // One roll is enough for 99 to 100; a run that went on would ask for a second one.
    mScript->Push(0);
    Button("ButtonPanel1/HundredButton").OnClick().Invoke();
    StepFrames(3);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(StoredChip(BOTTLE), std::make_pair(100, true));
    EXPECT_EQ(ToastText(), "+1 レベルアップ！");
    // At the maximum there is no next step, so the chance is shown as dashes and all three buttons
    // are off.
    EXPECT_EQ(TextOf("ButtonPanel1/PowerUpButton/MiniText"), "成功率 ---%");
    for (const char* button : {"PowerUpButton", "TenButton", "HundredButton"})
        EXPECT_FALSE(Button(std::string("ButtonPanel1/") + button).IsInteractable()) << button;
}

TEST_F(CreateItemChipDialogTest, Look) {
    Show(ATTACK_TAB);
    StepFrames(10);
    Screenshot("CreateItemChipDialog");
    mDialog->Dismiss();
    StepFrames(1);
    // An uncreated chip with two premise chips shows a condition line for each.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "UPDATE ItemChipTransaction SET releaseFlg = 0 WHERE chipId = 6;");
    // Chip 6 is the second row of the attack tab. Its flag is cleared while no dialog is open, so
    // this Show lists it as uncreated.
    Show(ATTACK_TAB, 1);
    StepFrames(10);
    Screenshot("CreateItemChipDialogCreate");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
