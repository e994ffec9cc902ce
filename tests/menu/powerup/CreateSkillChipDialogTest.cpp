/*
 * Tests the dialog that creates skill chips: what it lists for a chip not owned yet, when creation
 * is allowed, what it costs and what happens when the write fails. Show stores the player level,
 * builds the dialog and selects its first row, the slash chip; a test then queues a roll and
 * presses the button or calls its handler. Unlike an item chip, which is released once and then
 * levelled, a skill chip can be created again and again, each time as a new row. Results are read
 * back from the database as well as from the dialog.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/powerup/CreateSkillChipDialogBuilder.h"
#include "ui/MultiItemTableViewCell.h"
#include "menu/powerup/CreateSkillChipDialogController.h"
#include "model/growth/GetInfoAboutCreateSkillChip.h"
#include "model/items/BaseData.h"
#include "model/items/SkillChipMasterDataAdapter.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

constexpr int WIND = 103;
constexpr int PLANT = 106;
constexpr int CREATE_STONE = 9;
// 243 stones for one creation.
constexpr int SLASH_STONES = 3 * 3 * 3 * 3 * 3; // class 3 to the fifth

// The creatable slash chip (class 3, prices 3 wind and 4 plant, needs player level 10) listed by
// the shipped creation dialog.
class CreateSkillChipDialogTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        // Wind and stones are set here, while plant stays at the 100 the fixture gives. Stones
        // need far more than 100, as two creations take 486.
        SetStock(WIND, 100);
        SetStock(CREATE_STONE, 1000);
    }

    // Creation depends on the player level, so the level is changed and saved before the dialog is
    // built. Stock, too, is set by the tests before this call.
    CreateSkillChipDialogController& Show(int playerLevel) {
        GameTransactionTable& game = MyDatabase::Require<GameTransactionTable>();
        game.GetData().level = playerLevel;
        game.Update();
        // Static because the adapter is handed its address and outlives this call inside the
        // dialog.
        static const GetInfoAboutCreateSkillChip sRule;
        auto adapter = std::make_shared<SkillChipMasterDataAdapter>();
        adapter->SetIGetInfoAboutPowerUp(&sRule);
        CreateSkillChipDialogBuilder builder;
        builder.SetTitle("スキルチップ作成");
        builder.SetDataAdapter(adapter);
        mDialog = &builder.Show(Canvas());
        StepFrames(1);
        mDialog->GetLayout(0).OnClickTableViewItem(0);
        StepFrames(1);
        return *mDialog;
    }

    engine::Button& CreateButton() {
        return *Canvas()
                    .Find("CreateSkillChipDialog/Panel/ButtonPanel/CreateButton")
                    ->GetComponent<engine::Button>();
    }
    // Counts slash chips with slotId 999, where a created chip is stored; one placed in another
    // slot would not be counted.
    static int OwnedSlashRows() {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT id FROM SkillChipTransaction WHERE chipId = ? AND slotId = 999;", {SLASH});
        return static_cast<int>(table.RowCount());
    }

    CreateSkillChipDialogController* mDialog = nullptr;
};

TEST_F(CreateSkillChipDialogTest, EachCreationSpendsThePricesAndAddsAChip) {
    Show(10);
    ASSERT_TRUE(CreateButton().IsInteractable());
    // The fixture may already own slash chips, so the test counts from here and not from zero.
    const int before = OwnedSlashRows();
    // Creating twice in the same dialog shows that the entry stays usable. Wind goes 97, 94, plant
    // 96, 92 and stones 757, 514, and the number on screen has to follow each time.
    for (int n = 1; n <= 2; ++n) {
        mScript->Push(9999); // the roll of a certain step cannot fail
        CreateButton().OnClick().Invoke();
        EXPECT_EQ(OwnedSlashRows(), before + n);
        EXPECT_EQ(StoredNum(WIND), 100 - 3 * n);
        EXPECT_EQ(StoredNum(PLANT), 100 - 4 * n);
        EXPECT_EQ(StoredNum(CREATE_STONE), 1000 - SLASH_STONES * n);
        EXPECT_EQ(mDialog->GetSpecialItemNumText()->GetText(), std::to_string(1000 - SLASH_STONES * n));
    }
    EXPECT_EQ(mDialog->GetGameObject().Find("Toast")->Find("Text")->GetComponent<engine::Text>()->GetText(),
              "成功したよ！");
    EXPECT_EQ(ExceptionCount(), 0);
}

// A chip not owned yet has no row id of its own; its row still shows the chip's picture.
TEST_F(CreateSkillChipDialogTest, AChipToCreateIsListedWithItsPicture) {
    Show(10);
    const std::vector<MultiItemTableData>& rows = mDialog->GetLayout(0).GetTableItemDataList();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().mItemId, SLASH);
    int shownIcons = 0;
    // Cells inactive in the hierarchy are skipped, so an icon that is set but not on screen does
    // not count.
    for (MultiItemTableViewCell* cell :
         mDialog->GetGameObject().GetComponentsInChildren<MultiItemTableViewCell>())
        shownIcons += cell->GetGameObject().IsActiveInHierarchy() && cell->IsItemIconShown() ? 1 : 0;
    EXPECT_GE(shownIcons, 1);
}

TEST_F(CreateSkillChipDialogTest, AChipToCreateSaysWhatItNeedsInsteadOfTheNumbersOfAnOwnedChip) {
    Show(10);
    const MultiItemTableData& row = mDialog->GetLayout(0).GetTableItemDataList().front();
    EXPECT_TRUE(row.mIsOffer);
    EXPECT_EQ(row.mInfo1, "キャラクターLv.10以上で作成できます");
    // Joined so that one comparison requires both texts to be empty.
    EXPECT_EQ(row.mInfo3 + row.mInfo4, "") << "an unowned chip has no limit breaks or grade";
    // Creating one leaves the entry on offer, and the created chip is an owned row of its own.
    mScript->Push(0);
    mDialog->OnClickPowerUpButton();
    StepFrames(1);
    // Fetched again after the creation: if the list was rebuilt, the earlier reference would no
    // longer be valid.
    const MultiItemTableData& after = mDialog->GetLayout(0).GetTableItemDataList().front();
    EXPECT_TRUE(after.mIsOffer);
    EXPECT_EQ(after.mInfo1, "キャラクターLv.10以上で作成できます");
    // Still empty, so the values of the chip just created have not slipped into the entry on
    // offer.
    EXPECT_EQ(after.mInfo4, "");
}

TEST_F(CreateSkillChipDialogTest, CreationNeedsThePlayerLevelAndEveryMaterial) {
    struct Case {
        const char* name;
        int playerLevel;
        int64_t stones;
        bool ready;
    };
    // Each blocked case misses one condition by one: level 9 instead of 10 with plenty of stones,
    // or 242 stones instead of 243 at level 10. Wind and plant stay plentiful, so they cannot be
    // the reason.
    for (const Case& c : std::vector<Case>{{"ready", 10, SLASH_STONES, true},
                                           {"player one level short", 9, 1000, false},
                                           {"one stone short", 10, SLASH_STONES - 1, false}}) {
        SCOPED_TRACE(c.name);
        SetStock(CREATE_STONE, c.stones);
        Show(c.playerLevel);
        EXPECT_EQ(CreateButton().IsInteractable(), c.ready);
        mDialog->Dismiss();
        StepFrames(1);
    }
}

TEST_F(CreateSkillChipDialogTest, ARefusedChipWriteLeavesTheStockUnspent) {
    Show(10);
    // Creation adds a row, so blocking inserts is enough to refuse it. The trigger comes after
    // Show, so the dialog opens normally.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE INSERT ON SkillChipTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    const int before = OwnedSlashRows();
    mScript->Push(0);
    EXPECT_ANY_THROW(mDialog->OnClickPowerUpButton());
    EXPECT_EQ(OwnedSlashRows(), before);
    // No price may be kept for a chip that was not stored, neither in the database nor in the
    // count BaseData reports.
    EXPECT_EQ(StoredNum(WIND), 100);
    EXPECT_EQ(StoredNum(CREATE_STONE), 1000);
    EXPECT_EQ(BaseData::GetStockNum(CREATE_STONE), 1000);
}

TEST_F(CreateSkillChipDialogTest, Look) {
    Show(10);
    StepFrames(10);
    Screenshot("CreateSkillChipDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
