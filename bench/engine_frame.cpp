/*
 * Measures the engine's own overhead per frame, with components and coroutine tasks that do almost
 * nothing themselves.
 */
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public engine::Component {
public:
    // Passing this to DoNotOptimize keeps the otherwise empty update from being optimized away.
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Ticker : public engine::Component {
public:
    int mTicks = 0;
    // Never returns: each resumption adds one tick and suspends until the next frame, so all 1,000
    // tasks stay alive throughout.
    engine::Task Tick() {
        while (true) {
            ++mTicks;
            co_await engine::NextFrame();
        }
    }
};

// One frame of 10,000 objects with an empty update each and 1,000 running tasks.
void EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject& root = engine::GameObject::Create("Root");
    for (int i = 0; i < 100; ++i) {
        // A hundred groups of a hundred items give the 10,000 updates; the groups and the root
        // carry no Idle.
        engine::GameObject& group = engine::GameObject::Create("Group", &root);
        for (int j = 0; j < 100; ++j)
            engine::GameObject::Create("Item", &group).AddComponent<Idle>();
    }
    engine::GameObject& tasks = engine::GameObject::Create("Tasks");
    for (int i = 0; i < 1000; ++i) {
        Ticker& t = tasks.AddComponent<Ticker>();
        t.StartTask(t.Tick());
    }
    // Keeps the first frame after creation out of the measurement.
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
}

BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
