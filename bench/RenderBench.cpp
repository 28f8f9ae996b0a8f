#include <benchmark/benchmark.h>

#include "FirstPitch.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "match/flow/HeadlessMatch.h"

namespace {

// One frame of a match drawn offscreen at 1280 x 720 and read back: the park, both sides' players
// (the nine fielders, the batter, the umpire's view of the catcher), the ball and the panels, at
// the pitcher's set of the first pitch.
void BM_MatchFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    Match::HeadlessMatch match;
    if (StartAtFirstPitch(state, match)) {
        if (engine::render::FrameRenderer::RenderOffscreen(1280, 720).rgba.empty())
            state.SkipWithError("no offscreen context: frames cannot be drawn here");
        else
            for (auto _ : state)
                benchmark::DoNotOptimize(engine::render::FrameRenderer::RenderOffscreen(1280, 720));
        match.Stop();
    }
    engine::Screen::SetFramesDrawn(false);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
