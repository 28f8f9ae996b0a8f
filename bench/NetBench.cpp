#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "net/NetworkManager.h"

namespace {

// The net driver's fixed steps in a frame with nothing to send, read or beat: a net client runs
// hundreds of thousands of these a match. Arg 0: the frame's later steps; 1: its first.
void BM_NetIdleStep(benchmark::State& state) {
    engine::Engine::Reset();
    {
        NetworkManager net;
        net.Initialize(nullptr);
        const bool firstOfFrame = state.range(0) != 0;
        for (auto _ : state) benchmark::DoNotOptimize(net.frameUpdate(firstOfFrame));
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_NetIdleStep)->Arg(0)->Arg(1);

}  // namespace
