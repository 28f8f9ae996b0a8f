#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "app/AppTables.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameSetting.h"
#include "foundation/SingletonRegistry.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "screens/management/ManagementComponentTypes.h"
#include "screens/management/PlayerListGroupUI.h"
#include "tables/AppString.h"
#include "ui/ColorRegister.h"
#include "ui/MainUI.h"
#include "ui/RecycleScrollRect.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"

namespace {

constexpr int kRows = 10000;
constexpr int kVisibleRows = 15;
constexpr float kFlingDistance = 5000.0f;
constexpr float kFrame = 1.0f / 60.0f;

// The shipped roster screen on the UI root with every table, its list grown to show 15 rows and
// holding 10,000 (the built-in cards over and over), open and at rest.
PlayerListGroupUI* OpenLongRoster() {
    engine::Engine::Reset();
    SingletonRegistry::DropAll();
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "bench-roster");
    GameSetting::Initialize();
    AppString::Initialize();
    if (!AppTables::isValid() && !AppTables::Initialize()) return nullptr;
    ColorRegister::Initialize(0);
    MainUI::SettingUI();
    ManagementComponentTypes::Register();
    CardManager::Inst().Initialize(100);
    CardManager::Inst().BuildAll();
    const auto& cards = CardManager::Inst().GetPlayers();
    if (cards.empty()) return nullptr;
    UIBase* panel = UIBase::MakeUI<UIBase>(MainUI::GetRootParent(eUIRootType::Camera, 0)->transform(),
                                           UIResc("Roster", "RosterMainSceneUI"), true);
    auto* list = panel ? panel->gameObject()->GetComponentInChildren<PlayerListGroupUI>(true) : nullptr;
    if (!list || !list->scroll) return nullptr;
    auto* view = dynamic_cast<engine::RectTransform*>(list->scroll->transform());
    view->SetSizeDelta({view->sizeDelta().x, kVisibleRows * 76.0f - 4.0f});
    list->Init();
    list->lstRoster.clear();
    for (int row = 0; row < kRows; ++row)
        list->lstRoster.push_back(cards[static_cast<size_t>(row) % cards.size()]);
    list->selectPB = list->lstRoster.front();
    list->SetList();
    list->OnClickRosterList();
    engine::Engine::Run(0.5);
    return list;
}

// One frame of a fling down the list: a glide that carries the content 5,000 units, flung again
// from the top of a list made anew once it has come to rest. Counts the items re-filled per
// frame. With argument 0 the list is never flung: the frame of the same screen at rest.
void BM_RosterListFling(benchmark::State& state) {
    PlayerListGroupUI* list = OpenLongRoster();
    if (!list) {
        state.SkipWithError("the roster screen did not open");
        return;
    }
    Zelt::UI::RecycleScrollRect* scroll = list->scroll.get();
    long recycles = 0, frames = 0, flings = 0;
    scroll->onItemUpdated() += [&recycles](engine::RectTransform*, int) { ++recycles; };
    // The glide's distance is its speed over the log of the deceleration rate.
    const float speed = kFlingDistance * std::log(1.0f / scroll->decelerationRate);
    for (auto _ : state) {
        if (state.range(0) && std::abs(scroll->velocity().y) < 1.0f) {
            state.PauseTiming();
            list->SetList();
            scroll->SetVelocity({0.0f, speed});
            ++flings;
            state.ResumeTiming();
        }
        engine::Engine::Step(kFrame);
        ++frames;
    }
    state.counters["items"] = static_cast<double>(list->lstItem.size());
    state.counters["recycles/frame"] = static_cast<double>(recycles) / static_cast<double>(frames);
    if (flings) state.counters["frames/fling"] = static_cast<double>(frames) / static_cast<double>(flings);
    engine::Engine::Reset();
}
BENCHMARK(BM_RosterListFling)->Arg(0)->Arg(1)->ArgName("fling");

}  // namespace
