#include <gtest/gtest.h>

#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/growth/GetInfoAboutLevelUpItemChip.h"
#include "model/items/ItemChipDataAdapter.h"
#include "tests/menu/layouts/ItemDialogFixture.h"

namespace menutest {
namespace {

// The shipped tabbed layout with its item-chip detail view, filled from the fixture, saved under
// build/screenshots/ for a person to look at.
class LayoutLook : public ItemDialogTest {};

TEST_F(LayoutLook, TabTableAndViewLayoutWithItemChips) {
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    static const GetInfoAboutLevelUpItemChip sRule;
    mKind = MenuDialogKind::ITEM_CHIP;
    mShippedView = true;
    mMakeAdapter = [] {
        auto adapter = std::make_shared<ItemChipDataAdapter>();
        adapter->SetIGetInfoAboutPowerUp(&sRule);
        return adapter;
    };
    TestItemDialog& dialog = Show(1);
    dialog.SetTitle("アイテムチップ");
    TapTab(0, 1);
    Layout(0).OnClickTableViewItem(0);
    StepFrames(30);
    Screenshot("TabTableAndViewLayout");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
