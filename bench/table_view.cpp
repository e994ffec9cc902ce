/*
 * Measures the frame cost of scrolling a long table view. The setup places the table prefab on a
 * canvas, fills it with rows and steps the engine so that the sizes can be read; the timed loop
 * then moves the content by hand and steps one frame per iteration.
 */
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTree.h"
#include "ui/MultiTableViewController.h"
#include "ui/UiTemplate.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The item screens' list of owned things, scrolled by one screen each frame down a 5,000-row
// list and back: the frame's update, in which the table recycles and rebinds its cells.
void BM_ScrollFiveThousandItemRowsOneScreenPerFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEcho(false);
    engine::UiTree::EnsureWidgetsRegistered();
    engine::Engine engine;
    engine::SceneManager::CreateEmptyScene("Bench");
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.Rect().SetAnchorMin({0, 0});
    canvas.Rect().SetAnchorMax({1, 1});
    canvas.Rect().SetSizeDelta({0, 0});
    auto& table = UiTemplate::PlaceWith<MultiTableViewController>("Prefabs/MultiItemTableView", canvas);
    engine.Step(0.016f);
    static const char* KINDS[] = {"炎の剣", "氷の盾", "疾風のブーツ", "大地の鎧", "雷神の槍", "森の弓"};
    // Neighbouring rows differ in their texts, icon and flags, so a reused cell has new values to
    // show. Row 7, for example, has item id 8, icon 102, the name "氷の盾 +7" and the lock set.
    for (int i = 0; i < 5000; ++i) {
        MultiItemTableData row;
        row.mKind = MultiItemKind::EQUIP;
        row.mItemId = i + 1;
        row.mIconId = 101 + i % 6;
        row.mHaveNum = i;
        row.mRareRank = i % 4;
        row.mClsNum = 1 + i % 9;
        row.mItemName = std::string(KINDS[i % 6]) + " +" + std::to_string(i % 50);
        row.mInfo1 = "攻撃 " + std::to_string(100 + i);
        row.mInfo2 = "会心 " + std::to_string(i % 30) + "%";
        row.mInfo3 = "Lv." + std::to_string(1 + i % 99);
        row.mInfo4 = "売値 " + std::to_string(10 * i);
        row.mIsLock = i % 7 == 0;
        table.AddItemData(std::move(row));
    }
    table.UpdateContents();
    // Runs a frame with the rows in place before the content height is read below.
    engine.Step(0.016f);
    engine::ScrollRect& scroll = *table.CachedScrollView();
    engine::RectTransform& content = scroll.GetContent()->Rect();
    const float screen = table.CachedRect().GetHeight();
    // The furthest offset that still fills the view: content 10500 high in a view of 1000 gives
    // 9500.
    const float end = content.GetHeight() - screen;
    float y = 0.0f;
    float step = screen;
    for (auto _ : state) {
        y += step;
        // Turns round at either end and takes the step back the other way. With a screen of 1000
        // and an end of 9500, 9000 goes to 10000, which is too far, so the step becomes -1000 and
        // y becomes 8000. At the top, -1000 becomes 1000 in the same manner.
        if (y > end || y < 0.0f) {
            step = -step;
            y += 2.0f * step;
        }
        content.SetAnchoredPosition({content.GetAnchoredPosition().x, y});
        scroll.StopMovement();
        engine.Step(0.016f);
    }
    // Shows whether recycling works: a count near the number of rows would mean that cells are not
    // reused.
    state.counters["cells"] = static_cast<double>(table.GetCreatedCellCount());
}
BENCHMARK(BM_ScrollFiveThousandItemRowsOneScreenPerFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
