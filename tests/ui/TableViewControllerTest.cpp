/*
 * Drives three table views (text rows, item rows and a grid) through random scrolling, refilling,
 * taps and scrollbar fades, and compares their cells with the positions the row indices demand. A
 * test places a prefab on the canvas, adds item data, calls UpdateContents and then moves the
 * scroll content, stepping a frame before it looks at the cells. The cell list is a window of
 * consecutive rows over a longer list, and its cells are reused as the content moves. Tests that
 * place several tables destroy each one before the next.
 */
#include "ui/TableViewController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"
#include "ui/MultiTableViewController.h"
#include "ui/SimpleItemTableViewController.h"
#include "ui/UiTemplate.h"

namespace {

class TableViewTest : public uitest::UiFixture {
protected:
    // Puts the prefab on the canvas and runs one frame before the caller fills the table. The
    // caller gets a reference to an object in the scene, which must not be used after the table is
    // destroyed.
    template <class Table>
    Table& Place(const char* path) {
        Table& table = UiTemplate::PlaceWith<Table>(path, Canvas());
        Step();
        return table;
    }

    // Every invariant the screens rely on, checked against the geometry the rows must have.
    template <class T>
    void ExpectCoherent(const TableViewController<T>& table, const std::string& where) {
        const auto& cells = table.GetCells();
        const int count = table.GetItemDataCount();
        const int columns = table.GetCoulumnNum();
        // The height of row 0 stands for every row, so this check fits only tables whose rows are
        // all equally high.
        const float rowHeight = table.CellHeightAtIndex(0);
        int previous = 0;
        bool first = true;
        std::vector<int> shown;
        // Cells beyond the data still have to carry consecutive indices, but must be inactive.
        // With 20 rows, cells 18, 19, 20 and 21 pass if the last two are hidden.
        for (const TableViewCell<T>* cell : cells) {
            if (!first) {
                EXPECT_EQ(cell->DataIndex, previous + 1) << where << ": rows must be consecutive";
            }
            first = false;
            previous = cell->DataIndex;
            const bool inRange = cell->DataIndex >= 0 && cell->DataIndex < count;
            EXPECT_EQ(cell->GetGameObject().IsActiveSelf(), inRange) << where << " row " << cell->DataIndex;
            // A cell without data has no position to check. The test must come before the division
            // below, because -1 / 3 is 0 in C++ and would pass for the first grid row.
            if (!inRange) continue;
            shown.push_back(cell->DataIndex);
            // Tops run downwards from 0 into negative values. With 3 columns, item 7 lies in grid
            // row 2 and column 1, so its top is at minus two row heights.
            const int gridRow = cell->DataIndex / columns;
            EXPECT_FLOAT_EQ(cell->GetTop(), -rowHeight * static_cast<float>(gridRow))
                << where << " row " << cell->DataIndex;
            if (columns > 1) {
                EXPECT_EQ(cell->CachedRect().GetAnchoredPosition().x,
                          static_cast<float>(table.GetCellAnchoredPosX(cell->DataIndex % columns)))
                    << where;
            }
        }
        // Every row that reaches into the padded visible area has its cell.
        const TableRect& visible = table.GetVisibleRect();
        // This goes over the data rather than the cells, because the loop above can judge only
        // cells that exist and would miss a gap at either end of the window.
        for (int row = 0; row < count; ++row) {
            const float top = -rowHeight * static_cast<float>(row / columns);
            if (!visible.Overlaps(top, top - rowHeight)) continue;
            EXPECT_TRUE(std::find(shown.begin(), shown.end(), row) != shown.end())
                << where << ": visible row " << row << " has no cell";
        }
    }

    template <class Table>
    void scrollBack(Table& table) {
        SetPosition(*table.CachedScrollView(), 0.0f);
    }

    // Scrolls to y, where 0 is the top of the list and larger values lie further down. The x
    // position is kept, any remaining speed is stopped so that it cannot carry the content on, and
    // the frame lets the table react before the caller checks it.
    void SetPosition(engine::ScrollRect& scroll, float y) {
        engine::RectTransform& content = *&scroll.GetContent()->Rect();
        content.SetAnchoredPosition({content.GetAnchoredPosition().x, y});
        scroll.StopMovement();
        Step();
    }
};

// One kind of table for the scroll test. The threshold is the largest row count that still shows
// no scrollbar, so threshold + 1 is the first count with one. Table appears in no field; it ties
// the case to the controller type that RunScrollProperty places.
template <class Table, class Row>
struct TableCase {
    const char* path;
    int threshold;
    Row (*make)(int);
};

// The null third member is the click callback, so these rows do nothing when tapped.
SimpleItemTableData TextRow(int i) { return {i, "項目" + std::to_string(i), nullptr}; }
// Ids start at 1, while the icon, rank and class values cycle with different periods (5, 4 and 9),
// so neighbouring rows differ in content.
MultiItemTableData ItemRow(int i) {
    MultiItemTableData row;
    row.mKind = MultiItemKind::EQUIP;
    row.mItemId = i + 1;
    row.mIconId = 1 + i % 5;
    row.mItemName = "装備" + std::to_string(i);
    row.mRareRank = i % 4;
    row.mClsNum = i % 9;
    row.mHaveNum = i;
    return row;
}

// Fills one table, scrolls it at random and then sweeps it end to end, calling check along the
// way. The fixture's helpers are protected and out of reach of a free function, so the test passes
// them in as callables. The table is destroyed at the end and its reference is dead from then on.
template <class Table, class Row>
void RunScrollProperty(TableViewTest& test, const TableCase<Table, Row>& c, int count, uint32_t seed,
                       const std::function<Table&()>& place,
                       const std::function<void(engine::ScrollRect&, float)>& setPosition,
                       const std::function<void(const Table&, const std::string&)>& check) {
    Table& table = place();
    for (int i = 0; i < count; ++i)
        table.AddItemData(c.make(i));
    table.UpdateContents();
    (void)test;
    engine::ScrollRect& scroll = *table.CachedScrollView();
    const float content = scroll.GetContent()->Rect().GetHeight();
    const float view = table.CachedRect().GetHeight();
    // A list shorter than the view would give a negative end. Clamped to 0, it still leaves the
    // range from -150 to 150 to scroll in.
    const float end = std::max(0.0f, content - view);
    std::mt19937 random(seed);
    // Positions reach 150 past both ends, so the checks also cover a list pulled beyond its first
    // or last row.
    std::uniform_real_distribution<float> anywhere(-150.0f, end + 150.0f);
    std::uniform_real_distribution<float> nudge(-300.0f, 300.0f);
    float y = 0.0f;
    check(table, "start");
    for (int step = 0; step < 60; ++step) {
        // Steps 0, 3, 6 and so on jump anywhere, which can replace the whole window at once. The
        // two steps after each jump move by at most 300, so that cells are handed over a few at a
        // time.
        y = step % 3 == 0 ? anywhere(random) : std::clamp(y + nudge(random), -150.0f, end + 150.0f);
        setPosition(scroll, y);
        check(table, std::string(c.path) + " count " + std::to_string(count) + " step " +
                         std::to_string(step) + " y " + std::to_string(y));
    }
    // A round trip to the end and back builds nothing once every cell exists.
    setPosition(scroll, end);
    setPosition(scroll, 0.0f);
    // The count is taken only after the random walk and one visit to each end, when the table has
    // had the chance to build as many cells as it needs. From here on it may not grow.
    const int made = table.GetCreatedCellCount();
    for (float at = 0.0f; at <= end; at += 97.0f)
        setPosition(scroll, at);
    // Steps of 97 rarely land on the end itself. For an end of 500 the sweep stops at 485, so the
    // last position is set by hand; the way back stops at 15 and needs the same for 0.
    setPosition(scroll, end);
    for (float at = end; at >= 0.0f; at -= 97.0f)
        setPosition(scroll, at);
    setPosition(scroll, 0.0f);
    check(table, std::string(c.path) + " after the round trip");
    EXPECT_EQ(table.GetCreatedCellCount(), made) << c.path << " count " << count;
    engine::Destroy(table.GetGameObject());
}

// Each table runs with no rows, one row, the last count without a scrollbar, the first count with
// one, and 500 rows.
TEST_F(TableViewTest, RandomScrollingKeepsCellsConsecutiveCoveringAndAligned) {
    auto setPosition = [this](engine::ScrollRect& s, float y) { SetPosition(s, y); };
    const TableCase<SimpleItemTableViewController, SimpleItemTableData> text{"Prefabs/SimpleItemTableView",
                                                                             15, TextRow};
    const TableCase<MultiTableViewController, MultiItemTableData> items{"Prefabs/MultiItemTableView", 10,
                                                                        ItemRow};
    const TableCase<GridlikeTableViewController, MultiItemTableData> grid{"Prefabs/GridlikeTableView", 60,
                                                                          ItemRow};
    // The seed is raised before each run, so the 15 runs use 8 to 22. Fixed seeds let a failing
    // run be repeated, and adding a count shifts the seeds of all runs after it.
    uint32_t seed = 7;
    for (int count : {0, 1, text.threshold, text.threshold + 1, 500}) {
        // The template arguments have to be spelled out, because the compiler cannot deduce them
        // from lambdas passed as std::function.
        RunScrollProperty<SimpleItemTableViewController, SimpleItemTableData>(
            *this, text, count, ++seed,
            [&]() -> SimpleItemTableViewController& {
                return Place<SimpleItemTableViewController>(text.path);
            },
            setPosition, [&](const auto& t, const std::string& w) { ExpectCoherent(t, w); });
        Step();
    }
    for (int count : {0, 1, items.threshold, items.threshold + 1, 500}) {
        RunScrollProperty<MultiTableViewController, MultiItemTableData>(
            *this, items, count, ++seed,
            [&]() -> MultiTableViewController& { return Place<MultiTableViewController>(items.path); },
            setPosition, [&](const auto& t, const std::string& w) { ExpectCoherent(t, w); });
        Step();
    }
    for (int count : {0, 1, grid.threshold, grid.threshold + 1, 500}) {
        RunScrollProperty<GridlikeTableViewController, MultiItemTableData>(
            *this, grid, count, ++seed,
            [&]() -> GridlikeTableViewController& { return Place<GridlikeTableViewController>(grid.path); },
            setPosition, [&](const auto& t, const std::string& w) { ExpectCoherent(t, w); });
        Step();
    }
}

// The bar is tested on both sides of each limit: 15 and 16, 10 and 11, 60 and 61 rows. The grid's
// 60 counts items, not grid rows.
TEST_F(TableViewTest, TheBarShowsAboveEachThresholdAndTheNoItemPanelOnlyForAnEmptyList) {
    struct Case {
        const char* path;
        int count;
        bool bar;
        bool noItem;
    };
    const std::vector<Case> cases{
        {"Prefabs/SimpleItemTableView", 0, false, true},  {"Prefabs/SimpleItemTableView", 15, false, false},
        {"Prefabs/SimpleItemTableView", 16, true, false}, {"Prefabs/MultiItemTableView", 10, false, false},
        {"Prefabs/MultiItemTableView", 11, true, false},  {"Prefabs/GridlikeTableView", 60, false, false},
        {"Prefabs/GridlikeTableView", 61, true, false},   {"Prefabs/MultiItemTableView", 0, false, true},
    };
    for (const Case& c : cases) {
        auto fill = [&](auto& table, auto make) {
            for (int i = 0; i < c.count; ++i)
                table.AddItemData(make(i));
            table.UpdateContents();
            // Hiding the bar takes two things: the scroll view must hold no reference to it and
            // its object must be inactive. Both are compared, so neither can change without the
            // other.
            EXPECT_EQ(table.CachedScrollView()->GetVerticalScrollbar() != nullptr, c.bar)
                << c.path << " " << c.count;
            EXPECT_EQ(table.GetGameObject().Find("Scrollbar")->IsActiveSelf(), c.bar)
                << c.path << " " << c.count;
            EXPECT_EQ(table.GetGameObject().Find("NoItemPanel")->IsActiveSelf(), c.noItem) << c.path;
            if (c.count == 0) {
                EXPECT_TRUE(table.GetCells().empty());
            }
            engine::Destroy(table.GetGameObject());
            Step();
        };
        // As a std::string the path is compared by its characters; comparing the two char pointers
        // would compare addresses.
        const std::string path = c.path;
        if (path == "Prefabs/SimpleItemTableView") {
            fill(Place<SimpleItemTableViewController>(c.path), TextRow);
        } else if (path == "Prefabs/MultiItemTableView") {
            fill(Place<MultiTableViewController>(c.path), ItemRow);
        } else {
            fill(Place<GridlikeTableViewController>(c.path), ItemRow);
        }
    }
}

// Covers both ways of clearing a scrolled table. Without reset, the cells and the scroll position
// survive and are bound to the new data; with reset, the cells go at once and the view returns to
// the top.
TEST_F(TableViewTest, ClearingWithResetRebuildsFromTheTopAndWithoutRebindsInPlace) {
    auto& table = Place<MultiTableViewController>("Prefabs/MultiItemTableView");
    for (int i = 0; i < 100; ++i)
        table.AddItemData(ItemRow(i));
    table.UpdateContents();
    engine::ScrollRect& scroll = *table.CachedScrollView();
    SetPosition(scroll, 2400.0f);
    const int firstRow = table.GetCells().front()->DataIndex;
    const float firstTop = table.GetCells().front()->GetTop();
    // The rest makes sense only if the table has really scrolled, so a failure stops the test
    // here. It also means the refill below has at least 14 rows, more than the 10 up to which this
    // table shows no scrollbar.
    ASSERT_GT(firstRow, 10);

    // Without reset: fewer rows, the same cells rebound from the first cell's row; past the end hidden.
    table.ClearItemData(false);
    // The new data ends three rows after the first cell. If that cell shows row 18, there are 21
    // rows, so cells 18, 19 and 20 stay active and the ones after them are hidden. That is where
    // the expected 3 comes from.
    for (int i = 0; i < firstRow + 3; ++i)
        table.AddItemData(ItemRow(i));
    const std::size_t cellCount = table.GetCells().size();
    const int made = table.GetCreatedCellCount();
    table.UpdateContents();
    EXPECT_EQ(table.GetCells().size(), cellCount);
    EXPECT_EQ(table.GetCreatedCellCount(), made);
    EXPECT_EQ(table.GetCells().front()->DataIndex, firstRow);
    EXPECT_EQ(table.GetCells().front()->GetTop(), firstTop);
    int visible = 0;
    for (const auto* cell : table.GetCells())
        visible += cell->GetGameObject().IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(visible, 3);

    // With reset: the view returns to the top and the cells are made anew from row 0.
    table.ClearItemData(true);
    // This is checked before UpdateContents, so the clearing itself has to drop the cells.
    EXPECT_TRUE(table.GetCells().empty());
    EXPECT_EQ(table.GetScrollPosition(), 0);
    for (int i = 0; i < 30; ++i)
        table.AddItemData(ItemRow(i));
    table.UpdateContents();
    EXPECT_EQ(table.GetCells().front()->DataIndex, 0);
    EXPECT_EQ(table.GetCells().front()->GetTop(), 0.0f);
    // The children are counted after a frame has passed. Content holds one child besides the
    // cells, so an old cell left over from the reset would show up as a surplus.
    Step();
    EXPECT_EQ(table.GetGameObject().Find("Content")->ChildCount(),
              1 + static_cast<int>(table.GetCells().size()));
}

// A press counts as a click if the finger has moved at most 20 vertically when it lifts. Sideways
// movement does not count, which is why a 60 wide drag still clicks.
TEST_F(TableViewTest, TapsClickAtReleaseShortDragsAtTheirEndAndLongerDragsNever) {
    auto& table = Place<SimpleItemTableViewController>("Prefabs/SimpleItemTableView");
    std::vector<int> taps;
    for (int i = 0; i < 3; ++i)
        table.AddItemData(
            SimpleItemTableData{i, "行" + std::to_string(i), [&taps, i] { taps.push_back(i); }});
    table.UpdateContents();
    Step();
    // Row 1 is the second row, one row height of 120 below the centre of the first. The point is
    // worked out once and used by all cases.
    const engine::Vector2 row1 = engine::UiHarness::CenterOf(table.GetCells().front()->GetGameObject()) -
                                 engine::Vector2{0.0f, 120.0f};
    struct Case {
        const char* name;
        float distance;
        std::vector<int> taps;
    };
    const std::vector<Case> cases{
        {"tap", 0.0f, {1}},
        {"drag of 20", 20.0f, {1}},
        {"drag of 21", 21.0f, {}},
        {"sideways drag", 0.0f, {1}},
    };
    for (const Case& c : cases) {
        taps.clear();
        engine::PointerInput::Press(row1);
        // The sideways case is picked out by its name; its distance of 0 is the vertical part, and
        // the 60 to the right is added here.
        const engine::Vector2 end = std::string(c.name) == "sideways drag"
                                        ? row1 + engine::Vector2{60.0f, 0.0f}
                                        : row1 + engine::Vector2{0.0f, c.distance};
        // The finger travels in four equal moves, so the drag of 20 passes 5, 10 and 15 before it
        // reaches its full length.
        for (int k = 1; k <= 4; ++k)
            engine::PointerInput::Move(row1 + (end - row1) * (static_cast<float>(k) / 4.0f));
        EXPECT_TRUE(taps.empty()) << c.name << ": nothing before the finger lifts";
        engine::PointerInput::Release(end);
        EXPECT_EQ(taps, c.taps) << c.name;
        // A drag can move the list. Without going back to the top, the fixed point row1 might lie
        // on another row in the next case.
        scrollBack(table);
    }
}

// Guards against a click that is remembered and run again by a later gesture that hits no row. The
// second turn does the same on a table without any data.
TEST_F(TableViewTest, AClickRunsOnceAndALaterDragOnEmptySpaceNeverRepeatsIt) {
    for (bool empty : {false, true}) {
        auto& table = Place<SimpleItemTableViewController>("Prefabs/SimpleItemTableView");
        std::vector<int> taps;
        if (!empty) table.AddItemData(SimpleItemTableData{0, "行", [&taps] { taps.push_back(0); }});
        table.UpdateContents();
        Step();
        if (!empty) {
            engine::UiHarness::Tap(table.GetCells().front()->GetGameObject());
            EXPECT_EQ(taps, std::vector<int>{0});
        }
        // A short drag that starts below the last row (or on the no-item panel).
        const engine::Vector2 below =
            engine::UiHarness::CenterOf(table.GetGameObject()) - engine::Vector2{0.0f, 300.0f};
        // At 15 the drag is short enough to count as a click, so only the lack of a row under the
        // finger keeps the callback from running.
        engine::UiHarness::Drag(below, below + engine::Vector2{0.0f, 15.0f});
        Step();
        EXPECT_EQ(taps.size(), empty ? 0u : 1u) << (empty ? "no-item panel" : "below the rows");
        // The row's callback holds a reference to this turn's taps, so the table has to go before
        // that vector does.
        engine::Destroy(table.GetGameObject());
        Step();
    }
}

// Forty rows are well over the 15 up to which this table has no bar. The frame counts below are
// chosen around the 2 s of stillness and the 0.25 s fade: 1.9 s leaves the bar shown, and 0.6 s
// more brings the total to 2.5 s, past the 2.25 s needed.
TEST_F(TableViewTest, TheScrollBarFadesOutWhenStillAndBackWhenTheListMoves) {
    auto& table = Place<SimpleItemTableViewController>("Prefabs/SimpleItemTableView");
    for (int i = 0; i < 40; ++i)
        table.AddItemData(TextRow(i));
    table.UpdateContents();
    auto* bar = table.GetGameObject().Find("Scrollbar")->GetComponent<engine::Image>();
    auto* handle = table.GetGameObject().Find("Scrollbar/Sliding Area/Handle")->GetComponent<engine::Image>();
    StepFrames(100, 0.019f); // still for 1.9 s: still shown
    EXPECT_FLOAT_EQ(handle->GetCrossFadeAlpha(), 1.0f);
    StepFrames(30, 0.02f); // past 2 s, and the 0.25 s fade
    EXPECT_FLOAT_EQ(bar->GetCrossFadeAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(handle->GetCrossFadeAlpha(), 0.0f);
    // A flick: the list moves fast and the bar comes back at once.
    table.CachedScrollView()->SetVelocity({0.0f, 800.0f});
    StepFrames(15, 0.02f);
    EXPECT_FLOAT_EQ(bar->GetCrossFadeAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(handle->GetCrossFadeAlpha(), 1.0f);
    // Paused game: the fades still run on real time.
    engine::Time::SetTimeScale(0.0f);
    table.CachedScrollView()->StopMovement();
    // These 200 frames of 0.02 s come to 4 s, twice the still time, yet the bar must stay because
    // a time scale of 0 lets no game time pass.
    for (int i = 0; i < 200; ++i)
        Step(0.02f, 0.02f);
    // The time scale is global, so it is restored before more frames run. The 130 frames that
    // follow make 2.6 s of game time, enough for the still time and the fade.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(handle->GetCrossFadeAlpha(), 1.0f) << "the still time counts game time";
    StepFrames(130, 0.02f);
    EXPECT_FLOAT_EQ(handle->GetCrossFadeAlpha(), 0.0f);
}

} // namespace
