#include <benchmark/benchmark.h>

#include "engine/Resources.h"

static void BM_AssetNameCheck(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::Resources::IsAssetName("TBL/KQ/PlayerLevel"));
}
BENCHMARK(BM_AssetNameCheck);
