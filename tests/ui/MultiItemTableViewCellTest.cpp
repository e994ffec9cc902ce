/*
 * Checks what one table row draws for different item data, with the emphasis on what a recycled
 * cell keeps from the row before. The fixture places a real table, and its Show helper swaps the
 * data and refreshes the contents, so successive calls land on the same first cell. Results are
 * read from the cell's named child objects. Several tests therefore show a sequence of rows, where
 * the order matters: a cell that skips unchanged parts must still restore whatever an earlier row
 * hid or moved.
 */
#include "ui/MultiItemTableViewCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "foundation/ResourceManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/MultiTableViewController.h"
#include "ui/UiTemplate.h"

namespace {

using Kind = MultiItemKind;

class ItemRowTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The step afterwards lets the table start before a test fills it with rows.
        mTable = &UiTemplate::PlaceWith<MultiTableViewController>("Prefabs/MultiItemTableView", Canvas());
        Step();
    }
    // Shows one row in the table's first cell (the same cell each time, as recycling does).
    MultiItemTableViewCell& Show(const MultiItemTableData& row) {
        mTable->ClearItemData(false);
        mTable->AddItemData(row);
        mTable->UpdateContents();
        // The cast is unchecked and front() needs at least one cell, so this relies on the
        // template using this cell class and on the row just added.
        return *static_cast<MultiItemTableViewCell*>(mTable->GetCells().front());
    }
    // Dereferences the result of Find directly, so the path must exist in the template. Parts that
    // may be absent are looked up with Find itself, as in the last test.
    engine::GameObject& Part(MultiItemTableViewCell& cell, const char* path) {
        return *cell.GetGameObject().Find(path);
    }
    // Sets the fields that the tests vary; lock, offer and info texts keep their defaults unless a
    // test changes the returned row.
    static MultiItemTableData Row(Kind kind, int id, int icon, int rare, int cls, int64_t have) {
        MultiItemTableData row;
        row.mKind = kind;
        row.mItemId = id;
        row.mIconId = icon;
        row.mRareRank = rare;
        row.mClsNum = cls;
        row.mHaveNum = have;
        row.mItemName = "名前";
        return row;
    }
    MultiTableViewController* mTable = nullptr;
};

TEST_F(ItemRowTest, BadgesShowRarityClassAndCount) {
    struct Case {
        Kind kind;
        int rare;
        int cls;
        int64_t have;
        bool rareShown;
        std::string rareText;
        bool clsShown;
        std::string clsText;
        std::string count;
    };
    // Rarity 0 hides its badge, 1 to 3 give R, SR and UR, and 5 still reads UR. The class badge
    // moves up one after every three: 1 and 3 give "1", 4 gives "2", 7 gives "3". A MEMBER row has
    // no class badge even with class 4. Counts up to 9999 are written out, and 10000 becomes
    // "+9999".
    const std::vector<Case> cases{
        {Kind::EQUIP, 0, 4, 1, false, "", true, "2", "1"},
        {Kind::EQUIP, 1, 3, 9999, true, "R", true, "1", "9999"},
        {Kind::EQUIP, 2, 7, 10000, true, "SR", true, "3", "+9999"},
        {Kind::EQUIP, 3, 1, 0, true, "UR", true, "1", "0"},
        {Kind::MEMBER, 5, 4, 12, true, "UR", false, "", "12"},
    };
    for (const Case& c : cases) {
        MultiItemTableViewCell& cell = Show(Row(c.kind, 10, 1, c.rare, c.cls, c.have));
        EXPECT_EQ(Part(cell, "Icon/Rare").IsActiveSelf(), c.rareShown) << c.rare;
        // The text is compared just for a visible badge; what a hidden one still contains is left
        // open.
        if (c.rareShown) {
            EXPECT_EQ(engine::UiHarness::ReadText(Part(cell, "Icon/Rare")), c.rareText);
        }
        EXPECT_EQ(Part(cell, "Icon/Class").IsActiveSelf(), c.clsShown) << c.cls;
        if (c.clsShown) {
            EXPECT_EQ(engine::UiHarness::ReadText(Part(cell, "Icon/Class")), c.clsText);
        }
        EXPECT_EQ(engine::UiHarness::ReadText(Part(cell, "Count")), c.count);
    }
}

TEST_F(ItemRowTest, AnEmptyRowHidesAndForgetsTheBadgesOfTheRowBefore) {
    MultiItemTableViewCell& cell = Show(Row(Kind::EQUIP, 10, 1, 2, 4, 3));
    // Differs from the row before in the item id alone, so id 0 by itself makes a row empty even
    // though the badge values are still filled in.
    Show(Row(Kind::EQUIP, 0, 1, 2, 4, 3));
    EXPECT_FALSE(Part(cell, "Icon").IsActiveSelf());
    EXPECT_FALSE(Part(cell, "Icon/Rare").IsActiveSelf());
    EXPECT_FALSE(Part(cell, "Icon/Class").IsActiveSelf());
    EXPECT_FALSE(Part(cell, "Count").IsActiveSelf());
    // The same badges again must show again, not be skipped as unchanged.
    Show(Row(Kind::EQUIP, 11, 1, 2, 4, 3));
    EXPECT_TRUE(Part(cell, "Icon").IsActiveSelf());
    EXPECT_TRUE(Part(cell, "Icon/Rare").IsActiveSelf());
    EXPECT_TRUE(Part(cell, "Icon/Class").IsActiveSelf());
    EXPECT_TRUE(Part(cell, "Count").IsActiveSelf());
}

TEST_F(ItemRowTest, AnEmptyRowShowsNoInfoIconsAndTheNextRowOfTheSameKindShowsThemAgain) {
    MultiItemTableViewCell& cell = Show(Row(Kind::EQUIP, 10, 1, 0, 1, 1));
    ASSERT_TRUE(Part(cell, "InfoIcon1").IsActiveSelf());
    ASSERT_TRUE(Part(cell, "InfoIcon2").IsActiveSelf());
    // The kind stays EQUIP, so a cell that compared kinds alone would see no change when the next
    // filled row arrives and would leave the icons hidden.
    Show(Row(Kind::EQUIP, 0, 0, 0, 0, 0));
    EXPECT_FALSE(Part(cell, "InfoIcon1").IsActiveSelf());
    EXPECT_FALSE(Part(cell, "InfoIcon2").IsActiveSelf());
    Show(Row(Kind::EQUIP, 11, 1, 0, 1, 1));
    EXPECT_TRUE(Part(cell, "InfoIcon1").IsActiveSelf());
    EXPECT_TRUE(Part(cell, "InfoIcon2").IsActiveSelf());
}

TEST_F(ItemRowTest, TheIconIsReloadedExactlyWhenKindOrIconChanges) {
    MultiItemTableViewCell& cell = Show(Row(Kind::EQUIP, 10, 101, 0, 1, 1));
    auto* icon = Part(cell, "Icon").GetComponent<engine::Image>();
    EXPECT_EQ(icon->GetSprite(), ResourceManager::GetEquipItemIcon(101));
    // Taken after the first row, so the comparison below counts just the loads caused by the
    // second one.
    const int loads = cell.GetPictureLoads();
    // The item id goes from 10 to 12 while kind and icon stay the same, which must not trigger a
    // load.
    Show(Row(Kind::EQUIP, 12, 101, 0, 1, 1));
    EXPECT_EQ(cell.GetPictureLoads(), loads) << "same kind and icon: nothing reloaded";
    // Icon number 101 again, but under another kind, where the same number means a different
    // picture.
    Show(Row(Kind::OTHER_ITEM, 13, 101, 0, 1, 1));
    EXPECT_EQ(icon->GetSprite(), ResourceManager::GetOtherItemIcon(101));
    // Makes sure the two lookups differ; if they returned the same sprite, the check above would
    // pass with a stale picture.
    EXPECT_NE(icon->GetSprite(), ResourceManager::GetEquipItemIcon(101));
}

TEST_F(ItemRowTest, ASkillChipRowHidesTheSecondInfoIconAndAnEquipmentRowShowsItAgain) {
    MultiItemTableViewCell& cell = Show(Row(Kind::SKILL_CHIP, 10, 1, 0, 1, 1));
    // A skill chip uses one info line, so the second icon is hidden and the first stays.
    EXPECT_TRUE(Part(cell, "InfoIcon1").IsActiveSelf());
    EXPECT_FALSE(Part(cell, "InfoIcon2").IsActiveSelf());
    MultiItemTableData equip = Row(Kind::EQUIP, 10, 1, 0, 1, 1);
    equip.mInfo1 = "攻撃 120";
    equip.mInfo2 = "会心 5%";
    Show(equip);
    EXPECT_TRUE(Part(cell, "InfoIcon2").IsActiveSelf());
    EXPECT_EQ(Part(cell, "InfoIcon2").GetComponent<engine::Image>()->GetSprite(),
              ResourceManager::GetMultiItemTableInfoIcon(0, 1));
    EXPECT_EQ(engine::UiHarness::ReadText(Part(cell, "InfoText1")), "攻撃 120");
    EXPECT_EQ(engine::UiHarness::ReadText(Part(cell, "InfoText2")), "会心 5%");
}

TEST_F(ItemRowTest, ARowOnOfferHasNoCountNorInfoIconsAndItsNoteTakesTheWholeLine) {
    MultiItemTableData owned = Row(Kind::SKILL_CHIP, 10, 1, 0, 1, 1);
    owned.mInfo1 = "剛力";
    MultiItemTableViewCell& cell = Show(owned);
    // The ordinary layout is remembered before the offer row changes it, so the return to it can
    // be checked at the end.
    const float width = Part(cell, "InfoText1").Rect().GetWidth();
    const float x = Part(cell, "InfoText1").Rect().GetAnchoredPosition().x;
    MultiItemTableData offer = Row(Kind::SKILL_CHIP, 7, 7, 0, 1, 1);
    offer.mIsOffer = true;
    offer.mInfo1 = "キャラクターLv.10以上で作成できます";
    Show(offer);
    EXPECT_TRUE(cell.IsItemIconShown());
    EXPECT_FALSE(Part(cell, "Count").IsActiveSelf());
    EXPECT_FALSE(Part(cell, "InfoIcon1").IsActiveSelf());
    EXPECT_EQ(engine::UiHarness::ReadText(Part(cell, "InfoText1")), offer.mInfo1);
    // The icon is hidden, but its position can still be read and marks where the widened note has
    // to begin.
    const float lineStart = Part(cell, "InfoIcon1").Rect().GetAnchoredPosition().x;
    EXPECT_FLOAT_EQ(Part(cell, "InfoText1").Rect().GetAnchoredPosition().x, lineStart);
    // The note runs from the icon's place to a fixed margin at the right edge. In a cell 600 wide
    // with a start of 100 and a margin of 20, it would be 480 wide.
    EXPECT_FLOAT_EQ(
        Part(cell, "InfoText1").Rect().GetWidth(),
        cell.GetGameObject().Rect().GetWidth() - lineStart - MultiItemTableViewCell::INFO_LINE_END);
    // The same cell recycled for an owned chip is an ordinary row again.
    Show(owned);
    EXPECT_TRUE(Part(cell, "Count").IsActiveSelf());
    EXPECT_TRUE(Part(cell, "InfoIcon1").IsActiveSelf());
    // Width and position must both come back; restoring one alone would leave the text overlapping
    // the icon or running too far.
    EXPECT_FLOAT_EQ(Part(cell, "InfoText1").Rect().GetWidth(), width);
    EXPECT_FLOAT_EQ(Part(cell, "InfoText1").Rect().GetAnchoredPosition().x, x);
}

TEST_F(ItemRowTest, ATemplateWithoutInfoAreaDrawsTheRowWithoutIt) {
    // This table stands beside the one from SetUp, so its cell is taken from the table itself and
    // not searched for on the canvas.
    auto& table =
        UiTemplate::PlaceWith<MultiTableViewController>("Prefabs/MultiItemTableViewNoInfo", Canvas());
    Step();
    MultiItemTableData row = Row(Kind::TALENT, 3, 1, 1, 1, 4);
    // The lock is set so that a visible part can prove the row was still drawn although the info
    // text has nowhere to go.
    row.mIsLock = true;
    row.mInfo1 = "見えない";
    table.AddItemData(row);
    table.UpdateContents();
    engine::GameObject& cell = table.GetCells().front()->GetGameObject();
    EXPECT_TRUE(cell.Find("Lock")->IsActiveSelf());
    EXPECT_EQ(cell.Find("InfoText1"), nullptr);
    EXPECT_EQ(engine::UiHarness::FindByText("見えない"), nullptr);
}

} // namespace
