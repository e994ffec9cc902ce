#include <benchmark/benchmark.h>

#include "model/growth/LevelManager.h"

namespace {

// The whole curve from scratch: the 2499 decimal steps that the cap level's need walks.
void BM_NextLevelExpAtCapFromScratch(benchmark::State& state) {
    for (auto _ : state) {
        // Level 1 takes no step and puts the walk back at the start of the curve.
        LevelManager::GetNextLevelExp(1);
        benchmark::DoNotOptimize(LevelManager::GetNextLevelExp(LevelManager::PLAYER_LEVEL_CAP));
    }
}
BENCHMARK(BM_NextLevelExpAtCapFromScratch)->Unit(benchmark::kMillisecond);

// Total experience up to the cap: the same walk plus the running sum.
void BM_TotalExpToCap(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelManager::GetTotalExp(LevelManager::PLAYER_LEVEL_CAP));
    }
}
BENCHMARK(BM_TotalExpToCap)->Unit(benchmark::kMillisecond);

// Every level's need, 1 to 2500, asked in turn from a cold start, as a player levelling from 1 to
// the cap would.
void BM_AllLevelsAscendingFromScratch(benchmark::State& state) {
    for (auto _ : state) {
        LevelManager::GetNextLevelExp(1);
        for (int level = 2; level <= LevelManager::PLAYER_LEVEL_CAP; ++level) {
            benchmark::DoNotOptimize(LevelManager::GetNextLevelExp(level));
        }
    }
}
BENCHMARK(BM_AllLevelsAscendingFromScratch)->Unit(benchmark::kMillisecond);

// A cached repeat, as after every kill.
void BM_NextLevelExpCachedRepeat(benchmark::State& state) {
    LevelManager::GetNextLevelExp(LevelManager::PLAYER_LEVEL_CAP);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelManager::GetNextLevelExp(LevelManager::PLAYER_LEVEL_CAP));
    }
}
BENCHMARK(BM_NextLevelExpCachedRepeat);

} // namespace
