/*
 * Drives the two-layout dialog of the fixture through row taps, tab taps, locking, counting and
 * deleting. A tap on a row selects an item in its layout, shows it in that layout's view and, if
 * the layout is the selected one, reports it to the dialog. The tests follow this path by
 * comparing the call records of view and dialog, and read the table rows and the database for the
 * effects. Row indexes count from 0 and seeded ids from 1, so row 3 of the sword tab is item 4.
 */
#include "menu/layouts/TabTableAndViewLayout.h"

#include <gtest/gtest.h>

#include "data/tables/player/LockFlgManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "tests/menu/layouts/ItemDialogFixture.h"
#include "ui/ToggleButtonController.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

// Takes the ids from the table rows and not from the item list behind them. They are the ids of
// owned rows, so twelve swords of one kind give twelve different ids.
std::vector<int> RowIds(TabTableAndViewLayout& layout) {
    std::vector<int> ids;
    for (const MultiItemTableData& row : layout.GetTableItemDataList())
        ids.push_back(row.mItemId);
    return ids;
}

// Both ends are included, and a start above the end gives an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id)
        ids.push_back(id);
    return ids;
}

TEST_F(ItemDialogTest, StartListsTabZeroResetsTheViewAndReportsOnceToTheDialog) {
    // Show has already run the starting frame, so everything below is the state before any tap.
    TestItemDialog& dialog = Show();
    EXPECT_EQ(RowIds(Layout(0)), Range(1, SWORD_COUNT));
    EXPECT_EQ(Layout(0).GetSelectedTableTabIndex(), 0);
    EXPECT_FALSE(Layout(0).IsSelected());
    EXPECT_EQ(View(0).mCalls, Strings({"init"}));
    // Only the selected layout (0) reports; both reset their views.
    EXPECT_EQ(dialog.mReports, Strings({"init"}));
    EXPECT_EQ(View(1).mCalls, Strings({"init"}));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(ItemDialogTest, RowTapHighlightsOnlyThatRowAndShowsItsItem) {
    TestItemDialog& dialog = Show();
    Layout(0).OnClickTableViewItem(3);
    EXPECT_EQ(Sounds(), Strings({"sound_button"}));
    ASSERT_TRUE(dialog.IsSelected());
    EXPECT_EQ(dialog.GetSelectedItemData().ItemId(), 4);
    const std::vector<MultiItemTableData>& rows = Layout(0).GetTableItemDataList();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].mHighlight, i == 3) << i;
    // The first entry is left from the start, and the tap adds exactly one call to the view and
    // one report to the dialog.
    EXPECT_EQ(View(0).mCalls, Strings({"init", "view 4"}));
    EXPECT_EQ(dialog.mReports, Strings({"init", "set 4"}));
}

TEST_F(ItemDialogTest, TheSameTabOnlyRehighlightsAnotherRelistsFromTheTopAndResets) {
    TestItemDialog& dialog = Show();
    // Scrolls away from the top and selects row 8, item 9, so that a lost position or selection
    // would be noticed. The sound of the row tap is then cleared.
    Layout(0).GetTableView().SetScrollPosition(600);
    Layout(0).OnClickTableViewItem(8);
    ClearSounds();

    // A tap on the current tab makes no sound and no report, and keeps the selection, the rows and
    // the scroll position.
    TapTab(0, 0);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Layout(0).GetSelectedIndex(), 8);
    EXPECT_EQ(RowIds(Layout(0)), Range(1, SWORD_COUNT));
    EXPECT_EQ(Layout(0).GetTableView().GetScrollPosition(), 600);
    EXPECT_EQ(dialog.mReports, Strings({"init", "set 9"}));

    // Another tab drops the selection, lists the two armours from the top, and resets the view,
    // which sends the dialog a second "init".
    TapTab(0, 1);
    EXPECT_EQ(Sounds(), Strings({"sound_button"}));
    EXPECT_FALSE(Layout(0).IsSelected());
    EXPECT_EQ(Layout(0).GetSelectedTabIndex(), 1);
    EXPECT_EQ(Layout(0).GetSelectedTableTabIndex(), 1);
    EXPECT_EQ(RowIds(Layout(0)), Range(FIRST_ARMOUR_ID, FIRST_ARMOUR_ID + 1));
    EXPECT_EQ(Layout(0).GetTableView().GetScrollPosition(), 0);
    EXPECT_EQ(View(0).mCalls, Strings({"init", "view 9", "init"}));
    EXPECT_EQ(dialog.mReports, Strings({"init", "set 9", "init"}));
    for (const MultiItemTableData& row : Layout(0).GetTableItemDataList())
        EXPECT_FALSE(row.mHighlight);

    // A tab without items: an empty table, nothing selected, an empty view.
    TapTab(0, 3);
    EXPECT_TRUE(RowIds(Layout(0)).empty());
    EXPECT_EQ(View(0).mCalls.back(), "init");
}

TEST_F(ItemDialogTest, OnlyTheSelectedLayoutReportsAfterSelectLayout) {
    TestItemDialog& dialog = Show();
    dialog.SelectLayout(1);
    Layout(0).OnClickTableViewItem(0);
    // Covers two things: selecting a layout reports nothing by itself, and a tap in layout 0 no
    // longer reaches the dialog, although that layout's own view still shows the item.
    EXPECT_EQ(dialog.mReports, Strings({"init"}));
    EXPECT_EQ(View(0).mCalls.back(), "view 1");
    // Layout 1 lists the same swords through its own adapter, so row 2 is item 3.
    Layout(1).OnClickTableViewItem(2);
    EXPECT_EQ(dialog.mReports, Strings({"init", "set 3"}));
    // Dialog-level reads follow the selected layout.
    EXPECT_EQ(dialog.GetSelectedItemData().ItemId(), 3);
}

TEST_F(ItemDialogTest, UpdateLayoutKeepsIconCountClassAndKindButFollowsTheRest) {
    TestItemDialog& dialog = Show();
    Layout(0).OnClickTableViewItem(1);
    // A reference into the layout's own rows: the writes below change the table itself, and the
    // checks after UpdateLayout read the refreshed row through it.
    MultiItemTableData& row = Layout(0).GetSelectedTableItemData();
    // Every value set here differs from what the item would give, so the checks can tell a field
    // that was refreshed from one that was kept.
    row.mItemId = 999;
    row.mIconId = 77;
    row.mHaveNum = 55;
    row.mClsNum = 9;
    row.mKind = MultiItemKind::OTHER_ITEM;
    row.mRareRank = 0;
    row.mInfo1 = "old";

    BaseData& item = dialog.GetSelectedItemData();
    dialog.UpdateItemRank(item, 2);
    dialog.UpdateItemLock(item, LockFlgManager::ITEM_LOCK);
    // The two calls before it change the item. This one carries the new rank and lock, along with
    // name and info texts, into the selected row.
    dialog.UpdateLayout();

    EXPECT_EQ(row.mItemId, 2);
    EXPECT_EQ(row.mRareRank, 2);
    EXPECT_EQ(row.mItemName, item.ItemNameForList());
    EXPECT_EQ(row.mInfo1, item.Info1());
    EXPECT_EQ(row.mInfo4, item.Info4());
    EXPECT_TRUE(row.mIsLock);
    // The icon, count, class and kind still hold the test's values, so an update leaves them as
    // the row had them.
    EXPECT_EQ(row.mIconId, 77);
    EXPECT_EQ(row.mHaveNum, 55);
    EXPECT_EQ(row.mClsNum, 9);
    EXPECT_EQ(row.mKind, MultiItemKind::OTHER_ITEM);
    // An update also shows the item again and reports it, and the selection survives.
    EXPECT_EQ(dialog.mReports.back(), "set 2");
    EXPECT_EQ(View(0).mCalls.back(), "view 2");
    EXPECT_TRUE(Layout(0).IsSelected());
}

TEST_F(ItemDialogTest, FindAndUpdateListItemFollowsTheListedRowAndIgnoresAnUnknownId) {
    TestItemDialog& dialog = Show();
    // An armour is not listed on the sword tab.
    EquipItemDataAdapter other;
    // A separate adapter supplies an armour, whose id 13 or 14 matches none of the listed swords 1
    // to 12.
    std::vector<std::unique_ptr<BaseData>> armours = other.GetItemDataList(1);
    ASSERT_FALSE(armours.empty());
    // A copy, not a reference, since otherwise the list would be compared with itself.
    const std::vector<MultiItemTableData> before = Layout(0).GetTableItemDataList();
    dialog.FindAndUpdateListItem(*armours.front());
    const std::vector<MultiItemTableData>& after = Layout(0).GetTableItemDataList();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].mItemId, before[i].mItemId);
        EXPECT_EQ(after[i].mRareRank, before[i].mRareRank);
        EXPECT_EQ(after[i].mItemName, before[i].mItemName);
        EXPECT_EQ(after[i].mIsLock, before[i].mIsLock);
    }

    // Row 5 is changed through its item without being selected. The lookup goes by the item, so
    // the row follows and the selection stays empty.
    BaseData& sword = *Layout(0).GetItemDataList()[5];
    dialog.UpdateItemRank(sword, 3);
    dialog.FindAndUpdateListItem(sword);
    EXPECT_EQ(Layout(0).GetTableItemDataList()[5].mRareRank, 3);
    EXPECT_FALSE(Layout(0).IsSelected());
}

TEST_F(ItemDialogTest, LockToggleFlipsOnlyTheItemBitWritesAtOnceAndIsSilentWithoutSelection) {
    // In binary 6 is 110: two other bits are set and the item bit is clear. It is stored before
    // Show so that the listed item starts with this value.
    Exec(*MyDatabase::Instance().GetDb(), "UPDATE EquipItemTransaction SET lockFlg = 6 WHERE id = 3;");
    TestItemDialog& dialog = Show();
    engine::Button& lock = *Canvas().Find("TestItemDialog/Panel/Lock")->GetComponent<engine::Button>();

    // With nothing selected the button plays no sound and writes nothing.
    lock.OnClick().Invoke();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(StoredLockFlg(3), 6);

    Layout(0).OnClickTableViewItem(2);
    // The toggle is off although the stored value is not zero, because only the lowest bit counts
    // here.
    EXPECT_FALSE(dialog.GetLockButtonController()->IsOn());
    ClearSounds();
    lock.OnClick().Invoke();
    EXPECT_EQ(Sounds(), Strings({"sound_lock"}));
    // Setting the lowest bit turns 6 into 7, and the next click brings back 6, so the other two
    // bits survive both ways.
    EXPECT_EQ(StoredLockFlg(3), 7);
    EXPECT_TRUE(dialog.GetLockButtonController()->IsOn());
    EXPECT_TRUE(Layout(0).GetSelectedTableItemData().mIsLock);
    lock.OnClick().Invoke();
    EXPECT_EQ(StoredLockFlg(3), 6);
    EXPECT_FALSE(dialog.GetLockButtonController()->IsOn());

    // A tab change resets the toggle.
    lock.OnClick().Invoke();
    // The click before this took the flag from 6 to 7 and switched the toggle on, so the tab
    // change has something to reset.
    TapTab(0, 1);
    EXPECT_FALSE(dialog.GetLockButtonController()->IsOn());
}

TEST_F(ItemDialogTest, CounterRoundsFromTenThousandAndSkipsUnchangedWrites) {
    TestItemDialog& dialog = Show();
    engine::Text& num = *dialog.GetSpecialItemNumText();
    struct Case {
        int64_t count;
        const char* shown;
    };
    // 9999 is the last count shown exactly, and 10000 is the first to become "+9999". The largest
    // 64-bit value shows that the count is not narrowed on the way.
    for (const Case& c :
         std::vector<Case>{{0, "0"}, {9999, "9999"}, {10000, "+9999"}, {INT64_MAX, "+9999"}}) {
        dialog.mNeedItemNum = c.count;
        dialog.SetNeedItemIconAndNum(2);
        EXPECT_EQ(num.GetText(), c.shown) << c.count;
    }
    // Changes the text without the dialog knowing. The count is still the one from the last case,
    // so the update skips its write and the marker stays, until a count of 5 replaces it.
    num.SetText("untouched");
    dialog.UpdateNeedItemNum();
    EXPECT_EQ(num.GetText(), "untouched");
    dialog.mNeedItemNum = 5;
    dialog.UpdateNeedItemNum();
    EXPECT_EQ(num.GetText(), "5");
    EXPECT_TRUE(Canvas().Find("TestItemDialog/Panel/Icon")->IsActiveSelf());
}

TEST_F(ItemDialogTest, CounterIconStaysHiddenUntilAnItemIsSet) {
    Show();
    // The other half of the previous test, where setting the item switched the icon on.
    EXPECT_FALSE(Canvas().Find("TestItemDialog/Panel/Icon")->IsActiveSelf());
}

TEST_F(ItemDialogTest, DeleteRemovesTheSelectedRowAndClearsTheSelectionThenTheTabIsListedAgain) {
    TestItemDialog& dialog = Show();
    Layout(0).OnClickTableViewItem(0);
    BaseData& item = dialog.GetSelectedItemData();
    // The second argument comes to 14, the number of equipment rows seeded: 12 swords and 2
    // armours.
    dialog.DeleteItem(item, SWORD_COUNT + 2);
    EXPECT_FALSE(dialog.IsSelected());
    EXPECT_EQ(Layout(0).GetTableItemDataList().size(), static_cast<std::size_t>(SWORD_COUNT - 1));
    // Lists the tab afresh. Still finding 11 rows shows that the sword is gone from what the
    // adapter supplies, and not just from the table on screen.
    dialog.InitAllLayout(true);
    EXPECT_EQ(RowIds(Layout(0)).size(), static_cast<std::size_t>(SWORD_COUNT - 1));
    EXPECT_EQ(dialog.mReports.back(), "init");
}

} // namespace
} // namespace menutest
