/*
 * Tests the dialog that offers a list of texts to choose from: how its height follows the number
 * of rows, and what a tap on a row or on the close button does. Each test configures a builder,
 * shows the dialog on the canvas and steps a frame before looking at it. Row taps are reported by
 * index to a listener, while the button has its own callback.
 */
#include "ui/TableViewDialogController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"
#include "ui/SimpleItemTableViewController.h"
#include "ui/TableViewDialogBuilder.h"
#include "ui/TableViewDialogEventListener.h"

namespace {

// Keeps the tapped indices in order. The builder takes the listener by pointer, so the object has
// to outlive the taps.
class Choices : public TableViewDialogEventListener {
public:
    void OnClickTableViewItem(int index) override { picked.push_back(index); }
    std::vector<int> picked;
};

std::vector<std::string> Texts(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back("選択肢" + std::to_string(i));
    return out;
}

using TableViewDialogTest = uitest::UiFixture;

TEST_F(TableViewDialogTest, HeightGrowsWithTheRowsUpToTheLargest) {
    struct Case {
        int rows;
        int height;
        bool bar;
    };
    // Each row adds 120 to a base of 256, with at least one row counted: 3 rows give 616 and 8
    // give 1216. Nine would give 1336 and are held at 1256, while the bar waits until there are
    // more than 15 rows.
    for (const Case& c : {Case{0, 376, false}, Case{1, 376, false}, Case{3, 616, false}, Case{8, 1216, false},
                          Case{9, 1256, false}, Case{15, 1256, false}, Case{16, 1256, true}}) {
        TableViewDialogBuilder builder;
        builder.SetItems(Texts(c.rows));
        TableViewDialogController& dialog = builder.Show(Canvas());
        Step();
        EXPECT_EQ(dialog.GetHeight(), c.height) << c.rows;
        EXPECT_EQ(dialog.GetTableView()->CachedScrollView()->GetVerticalScrollbar() != nullptr, c.bar)
            << c.rows;
        // Every row the dialog shows has its cell, whatever height it took.
        for (int i = 0; i < std::min(c.rows, 8); ++i)
            EXPECT_NE(engine::UiHarness::FindByText("選択肢" + std::to_string(i)), nullptr)
                << c.rows << " " << i;
        // The next case uses the same row texts, so a dialog left open would satisfy its search.
        dialog.Dismiss();
        Step();
    }
}

TEST_F(TableViewDialogTest, ARowTapReportsItsIndexSilentlyAndTheDialogStays) {
    Choices choices;
    int closed = 0;
    TableViewDialogBuilder builder;
    builder.SetTitle("言語");
    builder.SetItems({"日本語", "English", "한국어"});
    builder.SetListener(&choices);
    builder.SetNegativeButton("閉じる", [&] { ++closed; });
    builder.Show(Canvas());
    Step();
    engine::UiHarness::TapText("English");
    Step();
    engine::UiHarness::TapText("한국어");
    Step();
    EXPECT_EQ(choices.picked, (std::vector<int>{1, 2}));
    // This must be checked before the close button is tapped, because that tap adds sound_cancel
    // to the list.
    EXPECT_TRUE(Sounds().empty());
    EXPECT_NE(engine::UiHarness::Find("Canvas/TableViewDialog"), nullptr);
    engine::UiHarness::TapText("閉じる");
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_cancel"});
    EXPECT_EQ(engine::UiHarness::Find("Canvas/TableViewDialog"), nullptr);
}

} // namespace
