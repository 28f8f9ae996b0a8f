#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "FirstPitch.h"
#include "app/AppTables.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/window/GameWindow.h"
#include "foundation/GameSetting.h"
#include "match/flow/HeadlessMatch.h"
#include "tables/AppString.h"
#include "ui/ColorRegister.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"

namespace {

// The game's window at 1280 x 720, its frames shown as fast as they come (no wait for the
// display's refresh, which would time the display); none without a display.
std::unique_ptr<engine::window::GameWindow> OpenWindow(benchmark::State& state) {
    std::string error;
    auto window = engine::window::GameWindow::Open("bench", 1280, 720, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);
    engine::Screen::SetFramesDrawn(true);
    return window;
}

void Present(benchmark::State& state, engine::window::GameWindow& window) {
    if (!window.Present()) {
        state.SkipWithError("the frame was not drawn");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(window.Present());
    engine::Screen::SetFramesDrawn(false);
}

// The lobby's home: the UI root with its top and bottom bars.
void BM_PresentLobbyFrame(benchmark::State& state) {
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "bench-window");
    engine::LogCapture quiet;
    AppTables::Initialize();
    GameSetting::Initialize();
    AppString::Initialize();
    ColorRegister::Initialize(0);
    MainUI::SettingUI();
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    if (auto window = OpenWindow(state)) Present(state, *window);
}
BENCHMARK(BM_PresentLobbyFrame)->Unit(benchmark::kMillisecond);

// A match at the pitcher's set of its first pitch: the park, the players, the ball and the panels.
void BM_PresentMatchFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    Match::HeadlessMatch match;
    if (StartAtFirstPitch(state, match)) {
        if (auto window = OpenWindow(state)) Present(state, *window);
        match.Stop();
    }
    engine::Screen::SetFramesDrawn(false);
}
BENCHMARK(BM_PresentMatchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
