#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "match/core/GameManager.h"
#include "match/core/HeadlessMatch.h"
#include "match/core/MatchPhases.h"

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
// Besides the time per match, the counters give the host frames stepped per match and where a match's time
// goes, in milliseconds per match: the simulation's actors and managers, the animators, the ball,
// the match's own logic (its states and acts), and the host's other work; and the heap allocations
// per match, after a first match that fills the caches that last.
void BM_WholeMatch(benchmark::State& state) {
    LoadTables();
    engine::LogCapture quiet;
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    Match::HeadlessMatch match;
    uint32_t seed = 1;
    long frames = 0;
    if (!match.Start({seed++, clubs.at(0), clubs.at(1)}) || !match.Run()) {
        state.SkipWithError("the first match did not play");
        return;
    }
    match.Stop();
    const long allocations = bench::Allocations();
    Match::MatchPhases::SetEnabled(true);
    for (auto _ : state) {
        if (!match.Start({seed++, clubs.at(0), clubs.at(1)})) {
            state.SkipWithError("the match did not build");
            break;
        }
        const bool ended = match.Run();
        frames += match.steps;
        if (!ended) {
            state.SkipWithError(("the match did not end: stuck in " +
                                 std::string(EnumToName(match.gameMgr()->GetGameState())))
                                    .c_str());
            break;
        }
        match.Stop();
    }
    auto perMatch = [&](double value) {
        return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    };
    auto ms = [&](MatchPhase phase) { return perMatch(Match::MatchPhases::Seconds(phase) * 1000.0); };
    state.counters["frames"] = perMatch(static_cast<double>(frames));
    state.counters["allocs"] = perMatch(static_cast<double>(bench::Allocations() - allocations));
    state.counters["sim_ms"] = ms(MatchPhase::Simulation);
    state.counters["anim_ms"] = ms(MatchPhase::Animation);
    state.counters["ball_ms"] = ms(MatchPhase::Ball);
    state.counters["logic_ms"] = ms(MatchPhase::Logic);
    double parts = 0.0;
    for (MatchPhase phase :
         {MatchPhase::Simulation, MatchPhase::Animation, MatchPhase::Ball, MatchPhase::Logic})
        parts += Match::MatchPhases::Seconds(phase);
    state.counters["host_ms"] = perMatch((Match::MatchPhases::Seconds(MatchPhase::Frame) - parts) * 1000.0);
    Match::MatchPhases::SetEnabled(false);
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
