#include <benchmark/benchmark.h>

#include <vector>

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "match/core/GameManager.h"
#include "match/core/GameStateType.h"
#include "match/core/HeadlessMatch.h"
#include "screens/match/MatchScenes.h"

namespace {

// One frame of a match drawn offscreen at 1280 x 720 and read back: the park, both sides' players
// (the nine fielders, the batter, the umpire's view of the catcher), the ball and the panels, at
// the pitcher's set of the first pitch.
void BM_MatchFrame(benchmark::State& state) {
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    AssetLoader::UnLoadResc();
    engine::LogCapture quiet;
    AppTables::Initialize();
    GameSetting::Initialize();
    MatchScenes::Register();
    engine::Screen::SetFramesDrawn(true);
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    Match::HeadlessMatch match;
    if (!match.Start({1, clubs.at(0), clubs.at(1)})) {
        state.SkipWithError("the match did not build");
        return;
    }
    for (int i = 0; i < 50 * 600 && match.gameMgr()->GetGameState() != GameStateType::Ready2Hit; ++i)
        match.Step();
    if (engine::render::FrameRenderer::RenderOffscreen(1280, 720).rgba.empty()) {
        state.SkipWithError("no offscreen context: frames cannot be drawn here");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::render::FrameRenderer::RenderOffscreen(1280, 720));
    match.Stop();
    engine::Screen::SetFramesDrawn(false);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
