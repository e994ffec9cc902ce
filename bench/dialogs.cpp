/*
 * Times two pieces of the dialog layer: opening a message dialog with a long text up to its first
 * drawn frame, and updating a column of toasts. Both build an empty scene with a full-screen
 * canvas and register the widgets before anything is instantiated. The dialog is removed again
 * outside the timed part, while the toast area lives through the whole run and is refilled at
 * intervals.
 */
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "engine/image/Bitmap.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiTree.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/SimpleDialogController.h"
#include "ui/ToastAreaController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// Anchors on opposite corners with no size of their own make the root fill the whole area it is
// laid out in.
engine::GameObject& FullScreenRoot() {
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    root.Rect().SetAnchorMin({0, 0});
    root.Rect().SetAnchorMax({1, 1});
    root.Rect().SetSizeDelta({0, 0});
    return root;
}

// Each line carries its own number, so no two are identical, and each ends in a line break, the
// last one included.
std::string FortyLines() {
    std::string text;
    for (int i = 1; i <= 40; ++i) {
        text += "第";
        text += std::to_string(i);
        text += "階層では、敵の攻撃が少しずつ激しくなります。装備を整えましょう。\n";
    }
    return text;
}

// Opening the message dialog as a screen does: template instantiated, message laid out while the
// dialog sizes itself at its start, and the first frame drawn.
void BM_OpenMessageDialogWithFortyLines(benchmark::State& state) {
    engine::Debug::SetConsoleEcho(false);
    engine::UiTree::EnsureWidgetsRegistered();
    engine::Engine engine;
    engine::SceneManager::CreateEmptyScene("Bench");
    engine::GameObject& canvas = FullScreenRoot();
    engine::Bitmap frame(engine::UiRenderer::WIDTH, engine::UiRenderer::HEIGHT);
    // One builder serves every pass, so the text is put together once and the timed part begins at
    // Show.
    SimpleDialogBuilder builder;
    builder.SetTitle("お知らせ");
    builder.SetMessage(FortyLines());
    for (auto _ : state) {
        SimpleDialogController& dialog = builder.Show(canvas);
        // The dialog starts and sizes itself in this step, so it has to come before the drawing.
        engine.Step(0.016f);
        engine::UiRenderer::Render(frame);
        benchmark::DoNotOptimize(frame.Data());
        state.PauseTiming();
        // Clears the canvas without being timed. Without the dismissal and the step after it,
        // dialogs would pile up and each pass would draw more than the last.
        dialog.Dismiss();
        engine.Step(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMessageDialogWithFortyLines)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The area names its child Line as the base for its toasts. That child is inactive and remains in
// the area as a child, which matters when lines are counted.
constexpr const char* AREA =
    R"({"name": "Area", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
  "sizeDelta": [600, 700], "anchoredPosition": [0, -200]},
  "components": [{"class": "ToastAreaController", "properties": {"toastBase": {"ref": "Line"}}}],
  "children": [{"name": "Line", "active": false,
    "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [560, 58]},
    "components": [{"class": "CanvasGroup"}, {"class": "Image", "properties": {"color": "#000000a0"}}],
    "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, 0]},
      "components": [{"class": "Text", "properties": {"fontSize": 30, "color": "#ffffff"}}]}]}]})";

// One frame of the battle's drop column while ten queued lines slide in, hold and fade (the
// frame's update; drawing is the renderer's own budget).
void BM_TenQueuedToastsFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEcho(false);
    engine::UiTree::EnsureWidgetsRegistered();
    engine::Engine engine;
    engine::SceneManager::CreateEmptyScene("Bench");
    engine::GameObject& canvas = FullScreenRoot();
    auto& area = *engine::Instantiate(
                      engine::Template::FromJson("Prefabs/BenchArea", nlohmann::json::parse(AREA)), &canvas)
                      .GetComponent<ToastAreaController>();
    engine.Step(0.016f);
    int frames = 0;
    int mostLines = 0;
    for (auto _ : state) {
        // The counter runs on across iterations, so ten new lines arrive at frames 0, 150, 300 and
        // so on, that is every 150 * 0.016 = 2.4 seconds of game time. Queueing them is not timed.
        if (frames % 150 == 0) {
            state.PauseTiming();
            for (int i = 0; i < 10; ++i)
                area.ShowToast("火の素材 ×3 を手に入れた", "sound_success", i % 3);
            state.ResumeTiming();
        }
        engine.Step(0.016f);
        ++frames;
        // One is taken off for the inactive Line that the toasts are based on. The highest count
        // is kept, since the number on screen rises and falls.
        mostLines = std::max(mostLines, area.GetGameObject().ChildCount() - 1);
    }
    // Shows that the lines were really on screen together.
    state.counters["lines"] = mostLines;
}
BENCHMARK(BM_TenQueuedToastsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
