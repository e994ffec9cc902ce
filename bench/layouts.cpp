/*
 * Times the tabbed equipment layout over a large inventory: opening it, switching tabs and
 * selecting a row. LayoutBenchWorld writes a temporary database, a language file and a screen
 * template that wraps the shipped layout, then points the game's database, asset paths and texts
 * at them. Open places that template and runs the first frame, and its result is what the tab and
 * row benchmarks click on. The files must be complete before the text manager and the template
 * loader read them, which fixes the order of the constructor.
 */
#include "data/MyDatabase.h"
#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "data/tables/master/TextMasterData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Paths.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "foundation/TextManager.h"
#include "menu/layouts/IViewLayoutController.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "ui/UiTemplate.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Owned rows 1 to 2000 are weapons and 2001 to 2100 armours. The weapons share masters 1 to 50,
// and all armours use the one extra master, 51.
constexpr int OWNED_WEAPONS = 2000;
constexpr int OWNED_ARMOURS = 100;
constexpr int MASTER_WEAPONS = 50;

// A detail view as the power-up screens fill theirs: the name and six spec lines of the item.
class BenchSpecView : public engine::Component, public IViewLayoutController {
public:
    // The texts are collected once, so that a row tap pays for filling them and not for searching
    // the tree.
    void Start() override { mTexts = GetGameObject().GetComponentsInChildren<engine::Text>(true); }
    void InitLayout() override {
        for (engine::Text* text : mTexts)
            text->SetText(std::string());
    }
    // All seven strings are built whatever the number of texts, so the cost of reading the item
    // stays the same. The loop stops at the shorter of the two lists; texts beyond the seventh
    // keep what they had.
    void SetView(BaseData& data) override {
        const std::string lines[] = {data.ItemName(), data.MainSpec(), data.SubSpec(), data.Option1(),
                                     data.Option2(),  data.Option3(),  data.Option4()};
        for (std::size_t i = 0; i < mTexts.size() && i < 7; ++i)
            mTexts[i]->SetText(lines[i]);
    }

private:
    std::vector<engine::Text*> mTexts;
};
// Registers the class under the name that the generated template uses, so the two strings must
// stay equal. As a namespace-scope object it is constructed before the benchmarks run.
const engine::detail::ComponentRegistrar<BenchSpecView> sBenchSpecView("BenchSpecView");

// Prefixes every "ref" path in a template, because the layout stops being the root and becomes a
// child of the bench screen. With path "Layout", an empty ref (the old root) becomes "Layout" and
// "A/B" becomes "Layout/A/B". Objects and arrays are walked recursively, and plain values are left
// alone.
void Reroot(nlohmann::json& node, const std::string& path) {
    if (node.is_object()) {
        if (node.contains("ref") && node["ref"].is_string()) {
            const std::string old = node["ref"].get<std::string>();
            node["ref"] = old.empty() ? path : path + "/" + old;
            // An object with a string ref is finished here; its other members are not searched.
            return;
        }
        for (auto& [key, value] : node.items())
            Reroot(value, path);
    } else if (node.is_array()) {
        for (auto& value : node)
            Reroot(value, path);
    }
}

// 2,000 owned weapons and 100 body armours in a temporary game database, a language table with
// their names, and a full-screen template holding the shipped tabbed layout with a spec view.
class LayoutBenchWorld {
public:
    LayoutBenchWorld() : mScratch("layout-bench") {
        // Keeps log lines off the console, where writing them would add to the measured time.
        engine::Debug::SetConsoleEcho(false);
        mDir = mScratch.Dir();
        std::filesystem::create_directories(mDir / "Texts");
        std::filesystem::create_directories(mDir / "Prefabs");
        {
            std::vector<EquipItemMasterData> masters;
            std::vector<TextMasterData> texts;
            // The stream closes at the end of this block, which flushes the file before
            // TextManager::Init runs further down.
            std::ofstream language(mDir / "Texts" / "japanese.txt", std::ios::binary);
            // One master more than there are weapons: id 51 gets kind 2 and serves as the armour
            // of the second tab.
            for (int id = 1; id <= MASTER_WEAPONS + 1; ++id) {
                EquipItemMasterData master;
                master.id = id;
                master.nameId = 1000 + id;
                master.kind = id <= MASTER_WEAPONS ? 1 : 2;
                master.cls = 1 + id % 6;
                master.specKind = 3;
                master.specValue = 10 * id;
                master.basePrices = "1.0.0.0.0.0";
                masters.push_back(master);
                TextMasterData text;
                text.id = master.nameId;
                // The define ties the two halves of a name together: the text row maps nameId to
                // it, and the language file maps it to the displayed words. Master 7, for example,
                // goes from 1007 to NAME_BENCH_EQUIP_7 to its line in the file.
                text.define = "NAME_BENCH_EQUIP_" + std::to_string(id);
                texts.push_back(text);
                language << text.define << "\t試作の装備" << id << "\n";
            }
            // The kinds of the weapons' spec and options, which the detail view's spec lines name.
            std::vector<StatusKindMasterData> kinds;
            // Kind 3 is used by every master's spec and kinds 3 and 1 by the options of every
            // owned row. Their name ids, 901 and 903, stay clear of the item names, which start at
            // 1001.
            for (const int kindId : {1, 3}) {
                StatusKindMasterData kind;
                kind.id = kindId;
                kind.nameId = 900 + kindId;
                kind.kind = 1;
                kind.descriptionId = 5251;
                kind.positiveFlg = true;
                kinds.push_back(kind);
                TextMasterData text;
                text.id = kind.nameId;
                text.define = "NAME_BENCH_STATUS_" + std::to_string(kindId);
                texts.push_back(text);
                language << text.define << "\t能力" << kindId << "\n";
            }
            mScratch.Insert(kinds);
            mScratch.Insert(masters);
            mScratch.Insert(texts);
            std::vector<EquipItemTransactionData> rows;
            for (int id = 1; id <= OWNED_WEAPONS + OWNED_ARMOURS; ++id) {
                EquipItemTransactionData row;
                row.id = id;
                // Weapons cycle through the masters: row 49 uses master 50, row 50 uses master 1,
                // and row 2000 uses master 1 again.
                row.itemId = id <= OWNED_WEAPONS ? 1 + id % MASTER_WEAPONS : MASTER_WEAPONS + 1;
                row.level = id % 100;
                row.rank = id % 4;
                row.optionIds = "3.1.0";
                row.optionValues = "5.20.0";
                row.partsId = 999;
                // The seconds run from 10 to 59, so they have two digits without padding.
                row.registerDate = "2026-01-01 00:00:" + std::to_string(10 + id % 50) + ".000";
                rows.push_back(row);
            }
            mScratch.Insert(rows);
        }
        std::ifstream shipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "Prefabs" /
                              "TabTableAndViewLayout.json");
        nlohmann::json layout = nlohmann::json::parse(shipped);
        // Runs while the layout is still a document of its own, so that the refs are rewritten
        // exactly once and the wrapper added below is not touched.
        Reroot(layout, "Layout");
        // Replaces the whole component list of the detail panel, while its child objects, and so
        // the texts that BenchSpecView collects, stay as shipped.
        for (nlohmann::json& child : layout["children"]) {
            if (child["name"] == "LayoutPanel")
                child["components"] = nlohmann::json::array({{{"class", "BenchSpecView"}}});
        }
        nlohmann::json screen = {
            {"name", "BenchScreen"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components", {{{"class", "Image"}, {"properties", {{"color", "#f7f0e1"}}}}}},
            {"children", nlohmann::json::array({layout})}};
        // This name has to match both the prefix given to Reroot and the lookup in Open.
        screen["children"][0]["name"] = "Layout";
        // The temporary stream is destroyed at the end of the statement, so the file is complete
        // on disk before Open loads it.
        std::ofstream(mDir / "Prefabs" / "BenchScreen.json") << screen.dump();

        mScratch.OpenAsGameDatabase();
        std::vector<std::filesystem::path> roots = engine::Paths::AssetRoots();
        // The temporary folder is added to the existing roots instead of replacing them, so the
        // generated files and the game's other assets can both be found.
        roots.insert(roots.begin(), mDir);
        engine::Paths::SetAssetRoots(roots);
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        engine::UiTree::EnsureWidgetsRegistered();
        engine::SceneManager::CreateEmptyScene("Bench");
        mCanvas = &engine::GameObject::Create("Canvas");
        mCanvas->Rect().SetAnchorMin({0, 0});
        mCanvas->Rect().SetAnchorMax({1, 1});
        mCanvas->Rect().SetSizeDelta({0, 0});
    }

    ~LayoutBenchWorld() {
        TextManager::Reset();
        engine::Paths::Reset();
    }

    // The layout placed and started, tab 0 listed, and its first frame drawn.
    TabTableAndViewLayout& Open() {
        engine::GameObject& screen = UiTemplate::Place("Prefabs/BenchScreen", *mCanvas);
        TabTableAndViewLayout& layout = *screen.Find("Layout")->GetComponent<TabTableAndViewLayout>();
        // Kind and adapter are set before the first step, because the layout starts and lists its
        // rows during that step.
        layout.SetKind(MenuDialogKind::EQUIP);
        layout.SetDataAdapter(std::make_shared<EquipItemDataAdapter>());
        mEngine.Step(0.016f);
        benchmark::DoNotOptimize(engine::UiRenderer::RenderFrame());
        return layout;
    }
    // Destroys the parent, which is the whole bench screen and not just the layout in it. The step
    // lets the engine process the removal before another Open. The reference must not be used
    // afterwards.
    void Close(TabTableAndViewLayout& layout) {
        engine::Destroy(*layout.GetGameObject().GetParent());
        mEngine.Step(0.016f);
    }
    void Step() { mEngine.Step(0.016f); }

private:
    ScratchDatabase mScratch;
    engine::Engine mEngine;
    std::filesystem::path mDir;
    engine::GameObject* mCanvas = nullptr;
};

// Opening an equipment screen: the 2,000 weapons listed into the table, the first frame drawn.
void BM_OpenTabbedLayoutOverTwoThousandWeapons(benchmark::State& state) {
    LayoutBenchWorld world;
    for (auto _ : state) {
        TabTableAndViewLayout& layout = world.Open();
        // Only Open is timed. The row count is read before Close, while the layout still exists.
        state.PauseTiming();
        if (layout.GetTableItemDataList().size() != OWNED_WEAPONS) state.SkipWithError("wrong row count");
        world.Close(layout);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTabbedLayoutOverTwoThousandWeapons)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A tab tap from the 2,000 weapons to the armours and back (each tap relists from the adapter).
void BM_SwitchTabsOverTwoThousandWeapons(benchmark::State& state) {
    LayoutBenchWorld world;
    TabTableAndViewLayout& layout = world.Open();
    int tab = 0;
    for (auto _ : state) {
        // Open leaves tab 0 showing, so the first tap goes to tab 1 and each later one really
        // changes the tab. The figure averages the large list and the small one.
        tab = 1 - tab;
        layout.OnClickTabButton(tab);
        world.Step();
    }
}
BENCHMARK(BM_SwitchTabsOverTwoThousandWeapons)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A row tap among 2,000: every row's highlight set, the table redrawn, the detail view filled.
void BM_SelectRowAmongTwoThousandWeapons(benchmark::State& state) {
    LayoutBenchWorld world;
    TabTableAndViewLayout& layout = world.Open();
    int row = 0;
    for (auto _ : state) {
        // Visits rows 7, 4, 1, 8, 5, 2, 9, 6, 3, 0 and then repeats. As 7 and 10 share no factor,
        // all ten rows come up and no tap hits the row already selected.
        row = (row + 7) % 10;
        // No frame is stepped here, so the figure covers the tap handler alone.
        layout.OnClickTableViewItem(row);
    }
}
BENCHMARK(BM_SelectRowAmongTwoThousandWeapons)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
