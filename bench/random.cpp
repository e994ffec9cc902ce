#include "engine/platform/Random.h"
#include "foundation/MyRandom.h"

#include <benchmark/benchmark.h>

namespace {

// One chance check of the game: every draw takes fresh bytes of the cryptographic generator.
void BM_ChanceDraw(benchmark::State& state) {
    engine::Random::UseDefaultSource();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MyRandom::Get(10000));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChanceDraw)->Unit(benchmark::kNanosecond);

// A range that is not a power of two and is close to the word size redraws most often.
void BM_WideRangeDraw(benchmark::State& state) {
    engine::Random::UseDefaultSource();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Random::Range(0, (1 << 30) + (1 << 29)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WideRangeDraw)->Unit(benchmark::kNanosecond);

void BM_ValueDraw(benchmark::State& state) {
    engine::Random::UseDefaultSource();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Random::Value());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValueDraw)->Unit(benchmark::kNanosecond);

// Draws from several threads at once, as the loader threads and the main thread may.
void BM_ChanceDrawThreads(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MyRandom::Get(10000));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChanceDrawThreads)->Threads(4)->Unit(benchmark::kNanosecond);

} // namespace
