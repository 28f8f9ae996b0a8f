#include <benchmark/benchmark.h>

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "match/core/GameManager.h"
#include "match/core/HeadlessMatch.h"
#include "startup/AssetLoader.h"
#include "tables/AppTables.h"

namespace {

// The built-in tables, loaded once for every match of the program.
void LoadTables() {
    static const bool loaded = [] {
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        engine::LogCapture quiet;
        AppTables::Initialize();
        return true;
    }();
    (void)loaded;
}

// A whole nine-inning match between the first two built-in clubs, headless, one seed per match.
void BM_WholeMatch(benchmark::State& state) {
    LoadTables();
    engine::LogCapture quiet;
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    Match::HeadlessMatch match;
    uint32_t seed = 1;
    long frames = 0;
    for (auto _ : state) {
        if (!match.Start({seed++, clubs.at(0), clubs.at(1)})) {
            state.SkipWithError("the match did not build");
            break;
        }
        const bool ended = match.Run();
        frames += match.frames;
        if (!ended) {
            state.SkipWithError(("the match did not end: stuck in " +
                                 std::string(EnumToName(match.gameMgr()->GetGameState())))
                                    .c_str());
            break;
        }
        match.Stop();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
