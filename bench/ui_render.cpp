/*
 * Measures two costs of the UI without a window: drawing a full list screen into a bitmap, and
 * asking a large widget tree for world corners and for the widget under a point. Both build their
 * tree in an empty scene under a full-screen root and step the engine once before timing. The tree
 * stays unchanged inside the timed loops.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Position and size are set on the new child's own rect, so a widget in a row is placed relative
// to its plate and not to the screen.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject& o = GameObject::Create(name, &parent);
    o.Rect().SetAnchoredPosition(pos);
    o.Rect().SetSizeDelta(size);
    return o;
}

// Appending instead of `"literal" + std::to_string(n)`, which trips a false -Wrestrict in GCC 12.
std::string Numbered(const char* prefix, int n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

GameObject& FullScreenRoot() {
    GameObject& root = GameObject::Create("Root");
    root.Rect().SetAnchorMin({0, 0});
    root.Rect().SetAnchorMax({1, 1});
    root.Rect().SetSizeDelta({0, 0});
    return root;
}

// A list screen like the item menus: background, header, 20 rows of ten widgets (row plate,
// icon, rarity badge, lock mark, two info icons, name, count and two info texts).
int BuildListScreen() {
    // Returns the number of widgets for the report: 1 for the root and 10 for each of the 20 rows,
    // 201 in all.
    GameObject& root = FullScreenRoot();
    root.AddComponent<Image>().SetColor({0.1f, 0.12f, 0.2f, 1});
    int widgets = 1;
    for (int row = 0; row < 20; ++row) {
        // Rows run downwards from 560 to -580. The pitch of 60 against a plate height of 56 leaves
        // a gap of 4 between plates.
        const float y = 560.0f - static_cast<float>(row) * 60.0f;
        GameObject& plate = Box(root, Numbered("Row", row), {0, y}, {680, 56});
        plate.AddComponent<Image>().SetColor({0.9f, 0.85f, 0.75f, 1});
        // Makes a square child of the current plate, w wide and high, and counts it. The lambda
        // holds plate by reference, so it is made anew for each row.
        auto image = [&](const char* name, float x, float w, Color c) {
            Box(plate, name, {x, 0}, {w, w}).AddComponent<Image>().SetColor(c);
            ++widgets;
        };
        auto text = [&](const char* name, float x, float w, std::string s, int size) {
            Text& t = Box(plate, name, {x, 0}, {w, 50}).AddComponent<Text>();
            t.SetText(std::move(s));
            t.SetFontSize(size);
            t.SetAlignment(TextAnchor::MiddleLeft);
            ++widgets;
        };
        image("Icon", -300, 48, {0.4f, 0.6f, 0.9f, 1});
        image("Rare", -270, 20, {1, 0.8f, 0.1f, 1});
        image("Lock", 300, 24, {0.3f, 0.3f, 0.3f, 1});
        image("Info1", 40, 24, {0.2f, 0.7f, 0.3f, 1});
        // The one image here with an alpha below 1, so the screen also has a translucent widget to
        // draw.
        image("Info2", 160, 24, {0.7f, 0.2f, 0.3f, 0.8f});
        text("Name", -150, 200, Numbered("鋼の剣 +", row), 24);
        text("Count", 250, 60, Numbered("x", row * 7), 20);
        text("Info1Text", 100, 90, Numbered("攻撃 ", 120 + row), 20);
        // The colour tag puts marked-up text in each row beside the plain strings.
        text("Info2Text", 220, 90, Numbered("<color=#c0392b>SR</color> Lv", row), 20);
        // Counts the plate itself, which neither lambda made.
        ++widgets;
    }
    return widgets;
}

void BM_RenderListScreen(benchmark::State& state) {
    Engine engine;
    SceneManager::CreateEmptyScene("Bench");
    const int widgets = BuildListScreen();
    engine.Step(0.016f);
    Bitmap frame(UiRenderer::WIDTH, UiRenderer::HEIGHT);
    UiRenderer::Render(frame); // warms the glyph cache and the text layouts
    for (auto _ : state) {
        UiRenderer::Render(frame);
        // Keeps the compiler from treating the rendered pixels as unused.
        benchmark::DoNotOptimize(frame.Data());
    }
    state.counters["widgets"] = static_cast<double>(widgets);
}
// Five repetitions so the report carries a median.
BENCHMARK(BM_RenderListScreen)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The tree has 40 panels of 24 widgets each; with the panels themselves that is 1000 entries in
// the list, the root not included.
void BM_LayoutAndHitTest1000(benchmark::State& state) {
    Engine engine;
    SceneManager::CreateEmptyScene("Bench");
    GameObject& root = FullScreenRoot();
    std::vector<GameObject*> all;
    for (int group = 0; group < 40; ++group) {
        GameObject& panel = Box(root, Numbered("Panel", group), {0, 0}, {720, 1280});
        for (int i = 0; i < 24; ++i) {
            // Six columns, 130 apart, with each panel shifted by 0 to 4 so that panels sharing the
            // same rows do not coincide exactly. Panel 9, widget 8 gets x = -330 + 260 + 4 = -66.
            const float x = -330.0f + static_cast<float>(i % 6) * 130.0f + static_cast<float>(group % 5);
            // Each panel fills four rows of a 32-row grid, and the grid repeats every eight
            // panels. Panel 9, widget 8 is in row 1 + 4 = 5, so y = 600 - 180 = 420.
            const float y = 600.0f - static_cast<float>(i / 6 + (group % 8) * 4) * 36.0f;
            GameObject& w = Box(panel, Numbered("W", i), {x, y}, {120, 30});
            w.AddComponent<Image>();
            all.push_back(&w);
        }
        all.push_back(&panel);
    }
    engine.Step(0.016f);
    // Moves the tested point between x = 30, 31 and 32, so successive searches do not all get the
    // same input.
    int n = 0;
    for (auto _ : state) {
        float sum = 0.0f;
        for (GameObject* o : all) {
            // Adding up one coordinate per object gives the corner queries a result that is used.
            sum += o->Rect().GetWorldCorners()[2].x;
        }
        benchmark::DoNotOptimize(sum);
        // A point on the lowest widget only: the search passes nearly every widget above it.
        benchmark::DoNotOptimize(PointerInput::Raycast({30.0f + static_cast<float>(n++ % 3), 1.0f}));
    }
    state.counters["widgets"] = static_cast<double>(all.size());
}
BENCHMARK(BM_LayoutAndHitTest1000)->Unit(benchmark::kMicrosecond);

} // namespace
