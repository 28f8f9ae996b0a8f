#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumName.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchPhases.h"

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
// Besides the time per match, the counters give the host frames stepped per match and the heap
// allocations per match, after a first match that fills the caches that last; and where a match's
// time goes, in milliseconds per match: the simulation's actors and managers, the animators, the
// ball, the match's own logic (its states and acts), and the host's other work. The phase clocks
// are read hundreds of thousands of times a match, which costs a good part of a match itself, so
// they run over matches of their own after the timed ones.
void BM_WholeMatch(benchmark::State& state) {
    LoadTables();
    engine::LogCapture quiet;
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    Match::HeadlessMatch match;
    uint32_t seed = 1;
    long frames = 0;
    auto play = [&]() -> bool {
        if (!match.Start({seed++, clubs.at(0), clubs.at(1)})) {
            state.SkipWithError("the match did not build");
            return false;
        }
        const bool ended = match.Run();
        if (!ended) {
            state.SkipWithError(("the match did not end: stuck in " +
                                 std::string(EnumToName(match.gameMgr()->GetGameState())))
                                    .c_str());
            return false;
        }
        match.Stop();
        return true;
    };
    if (!play()) return;
    const long allocations = bench::Allocations();
    for (auto _ : state) {
        if (!play()) break;
        frames += match.steps;
    }
    if (state.error_occurred()) return;
    auto perMatch = [&](double value) {
        return benchmark::Counter(value, benchmark::Counter::kAvgIterations);
    };
    state.counters["frames"] = perMatch(static_cast<double>(frames));
    state.counters["allocs"] = perMatch(static_cast<double>(bench::Allocations() - allocations));
    // The first seeds timed above again, so the split is of matches that were timed.
    constexpr int kPhaseMatches = 5;
    seed = 2;
    Match::MatchPhases::SetEnabled(true);
    for (int i = 0; i < kPhaseMatches; ++i)
        if (!play()) break;
    auto ms = [&](double seconds) { return benchmark::Counter(seconds * 1000.0 / kPhaseMatches); };
    double parts = 0.0;
    for (MatchPhase phase :
         {MatchPhase::Simulation, MatchPhase::Animation, MatchPhase::Ball, MatchPhase::Logic})
        parts += Match::MatchPhases::Seconds(phase);
    state.counters["sim_ms"] = ms(Match::MatchPhases::Seconds(MatchPhase::Simulation));
    state.counters["anim_ms"] = ms(Match::MatchPhases::Seconds(MatchPhase::Animation));
    state.counters["ball_ms"] = ms(Match::MatchPhases::Seconds(MatchPhase::Ball));
    state.counters["logic_ms"] = ms(Match::MatchPhases::Seconds(MatchPhase::Logic));
    state.counters["host_ms"] = ms(Match::MatchPhases::Seconds(MatchPhase::Frame) - parts);
    Match::MatchPhases::SetEnabled(false);
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
