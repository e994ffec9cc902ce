#include "foundation/Decimal.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int STEPS = 1000000;

// The shape of the growth rules: a value times a coefficient, plus the value, taken up to a whole
// number, each step feeding the next. The chain restarts every 64 steps, before it outgrows the
// values the game reaches (about 10^9 at the restart).
void MultiplyAddCeil(benchmark::State& state) {
    const Decimal coefficients[] = {Decimal::Parse("0.05"), Decimal::Parse("0.1"), Decimal::Parse("1.333"),
                                    Decimal::Parse("0.15")};
    for (auto _ : state) {
        Decimal value = 10;
        for (int i = 0; i < STEPS; ++i) {
            if ((i & 63) == 0) {
                value = 10 + (i & 255);
            }
            value = Decimal::Ceiling(value * coefficients[i & 3] + value);
        }
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations() * STEPS);
}
BENCHMARK(MultiplyAddCeil)->Unit(benchmark::kMillisecond);

// The experience curve at the level cap: a coefficient that keeps all 28 places, so every
// product is rounded back to fit.
void ExperienceCurveAtCap(benchmark::State& state) {
    const Decimal decay = Decimal::Parse("0.99");
    const Decimal rate = Decimal::Parse("0.15");
    const Decimal floor = Decimal::Parse("0.02");
    for (auto _ : state) {
        int64_t e = 10;
        Decimal c = 1;
        for (int i = 0; i < 2499; ++i) {
            if (c > floor) {
                c *= decay;
            }
            const Decimal t = (Decimal(e) * c) * rate;
            e = (Decimal(e) + Decimal::Round(t)).ToInt64();
        }
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(ExperienceCurveAtCap)->Unit(benchmark::kMicrosecond);

} // namespace
