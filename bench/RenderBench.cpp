#include <benchmark/benchmark.h>

#include "FirstPitch.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "match/flow/HUDManager.h"
#include "match/flow/HeadlessMatch.h"
#include "screens/match/HUDNameTag.h"
#include "screens/match/HeadupNameTagItem.h"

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

int NameTagsShown() {
    int shown = 0;
    for (engine::GameObject* object : engine::World::Objects())
        if (object->GetComponent<HeadupNameTagItem>() && object->activeInHierarchy()) ++shown;
    return shown;
}

// The same with the first batted ball in play, when every player on the field wears his name tag:
// the frame with the most to draw.
void BM_MatchFrameWithNameTags(benchmark::State& state) {
    engine::LogCapture quiet;
    const HUDManager::NameTagMaker kept = HUDManager::makeNameTag;
    Match::HUDNameTag::Install();
    Match::HeadlessMatch match;
    if (StartAtFirstPitch(state, match)) {
        for (int i = 0; i < 50 * 6000 && !match.isOver() && NameTagsShown() < 10; ++i) match.Step();
        if (NameTagsShown() < 10)
            state.SkipWithError("no batted ball in play with the name tags showing");
        else if (engine::render::FrameRenderer::RenderOffscreen(1280, 720).rgba.empty())
            state.SkipWithError("no offscreen context: frames cannot be drawn here");
        else
            for (auto _ : state)
                benchmark::DoNotOptimize(engine::render::FrameRenderer::RenderOffscreen(1280, 720));
        match.Stop();
    }
    engine::Screen::SetFramesDrawn(false);
    HUDManager::makeNameTag = kept;
}
BENCHMARK(BM_MatchFrameWithNameTags)->Unit(benchmark::kMillisecond);

}  // namespace
