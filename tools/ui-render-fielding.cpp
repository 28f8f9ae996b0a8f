/*
 * Plays a headless match with the home side under the user's control and stops it at the moment
 * the name asks for, leaving the pitching panels in that state. Each frame steps the match and
 * then passes its state to the panels through Follower. Most names share one path: wait for the
 * first pitch, drag the stick to a suggestion, hold it while the gauge climbs, and let go, each
 * returning at its own point. "fielding-minimap" branches off earlier and lets an AI use the panel
 * until a runner is on his way.
 */
#include "tools/ui-render-fielding.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "app/AppData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameSetting.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchingGaugeInfo.h"
#include "screens/match/FieldingComponentTypes.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/MinimapUI.h"
#include "screens/match/PitcherPanelAI.h"
#include "screens/match/PitcherSelectUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "tables/E_PLAYER_POSITION.h"
#include "ui/AppMaster.h"
#include "ui/JoystickUI.h"
#include "ui/MatchView.h"
#include "ui/UIBaseMake.h"
#include "ui/UIComponentTypes.h"

namespace {

using S = GameStateType;

// The panels follow the match state by state, as a module UI makes them follow a played match.
struct Follower {
    // The state starts as Max, meaning nothing seen yet, so the first Observe enters a state
    // without leaving one. On a change each panel gets OnExit of the old state and OnEnter of the
    // new one, and OnUpdate begins with the next frame in that state. The stored state is replaced
    // after the loop so that every panel sees the same change.
    std::vector<IGameStateUI*> panels;
    S state = S::Max;
    void Observe(S now) {
        for (IGameStateUI* panel : panels) {
            if (now != state) {
                if (state != S::Max) panel->OnExit(state);
                panel->OnEnter(now);
            } else {
                panel->OnUpdate(now);
            }
        }
        state = now;
    }
};

// True while the batter or the runner from first base is moving and not out. A missing runner
// counts as not running.
bool RunnerRunning() {
    for (auto p : {E_PLAYER_POSITION::ePP_BATTER, E_PLAYER_POSITION::ePP_RUNNER_1B})
        if (const auto* runner = Zelt::Mechanism::Instance::GetRunner(p);
            runner && runner->runState != Zelt::Mechanism::runDirection::None && !runner->isOut)
            return true;
    return false;
}

// Gives 0 when there is no batter or no model, which the minimap loop treats as not yet far
// enough.
float BatterRunnerDepth() {
    const Zelt::Mechanism::Actor* batter = Zelt::Mechanism::Instance::GetActor(E_PLAYER_POSITION::ePP_BATTER);
    return batter && batter->model ? batter->model->GetFootStepPos().z : 0.0f;
}

}  // namespace

bool OpenFielding(const std::string& name) {
    // The name must begin with "fielding-", as main checks. One shorter than that prefix would
    // make substr throw.
    const std::string step = name.substr(std::string_view("fielding-").size());
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "ui-render");
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);
    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    UIComponentTypes::Register();
    FieldingComponentTypes::Register();
    MatchScenes::Register();
    // Lives until the picture is drawn and is left to the end of the process, after the world.
    auto& match = *new Match::HeadlessMatch;
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    if (clubs.size() < 2 || !match.Start({4, clubs[0], clubs[1]})) return false;
    GameManager& gm = *match.gameMgr();
    // The visiting side bats first in baseball, so giving the home side to the user puts him on
    // the mound from the first pitch.
    gm.homeTeam->teamInfo->myTeam = true;
    gm.homeTeam->controlType = ControlType::Player;
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<MatchView>()->gameMgr = &gm;
    auto* panel =
        UIBase::MakeUI<MatchPitcherUI>(canvas->transform(), UIResc("GamePlay", "MatchPitcherUI"), true);
    if (!panel) return false;
    Follower follow{{panel}};
    // Steps before observing, so the panels see the state the step led to. False means the match
    // cannot go on, and the waiting loops rely on it to end.
    const auto frame = [&] {
        const bool going = match.Step();
        follow.Observe(gm.GetGameState());
        return going;
    };
    // The pointer is set before the step, so the same frame already sees it.
    const auto finger = [&](engine::Vector2 at, bool held) {
        engine::Input::SetPointer(at, held);
        return frame();
    };
    if (step == "minimap") {
        auto* map = UIBase::MakeUI<MinimapUI>(canvas->transform(), UIResc("GamePlay", "MinimapUI"), false);
        if (!map) return false;
        // No frame has run yet, so the map gets its first OnEnter together with the pitcher panel.
        follow.panels.push_back(map);
        // No finger is played in this branch, so the AI works the pitcher panel instead.
        auto* ai = panel->gameObject()->AddComponent<PitcherPanelAI>();
        ai->SetPanel(panel);
        for (int i = 0; i < Match::HeadlessMatch::kFrameLimit; ++i) {
            if (gm.GetGameState() == S::Control && map->isActive() && RunnerRunning()) break;
            if (!frame()) return false;
        }
        // Until the batter-runner is on his way to first base.
        for (int i = 0; i < 100 && gm.GetGameState() == S::Control && BatterRunnerDepth() < 10.0f; ++i)
            frame();
        return map->isActive();
    }
    while (gm.GetGameState() != S::Ready2Hit)
        if (!frame()) return false;
    // The loop ends on the frame that entered Ready2Hit. One more frame lets the panel have an
    // update after its OnEnter.
    frame();
    if (step == "select") return true;
    PitcherSelectUI* select = panel->selectUI();
    JoystickUI* stick = panel->joystickUI();
    // Takes the first suggestion that holds data. Its index also picks the direction below, so the
    // angles must stay in the order of itemUI.
    int k = -1;
    for (size_t i = 0; i < select->itemUI.size() && k < 0; ++i)
        if (select->itemUI[i]->hasData()) k = static_cast<int>(i);
    if (k < 0) return false;
    // Eight directions in degrees, 45 apart. For index 0 and an input area 300 wide, r is 100 and
    // the finger goes about 38 across and 92 along y from the stick's centre.
    static constexpr float angle[] = {67.5f, 22.5f, 337.5f, 292.5f, 247.5f, 202.5f, 157.5f, 112.5f};
    const engine::Vector2 c = stick->stickCenter();
    const float r = stick->rt_InputArea->size().x / 3.0f;
    const engine::Vector2 at{c.x + r * std::cos(angle[k] * 3.14159265f / 180.0f),
                             c.y + r * std::sin(angle[k] * 3.14159265f / 180.0f)};
    // The touch begins at the centre and then moves while held, so the stick sees a drag.
    finger(c, true);
    finger(at, true);
    for (int i = 0; i < 20; ++i) finger(at, true);
    if (step == "ready") return true;
    while (!panel->setInfo->isSelectNext)
        if (!finger(at, true)) return false;
    const float centre = gm.gameInfo->pitchingGaugeInfo().centerPos();
    // Stops at 60 percent of the way to the centre: with a centre of 0.5, once the rate reaches
    // 0.3.
    if (step == "gauge") {
        while (panel->gaugeUI()->gaugeRate() < centre * 0.6f) finger(at, true);
        return true;
    }
    while (panel->gaugeUI()->gaugeRate() < centre && gm.GetGameState() == S::Ready2Hit) finger(at, true);
    // Lets go at the same point once the gauge has reached the centre or the state has moved on.
    // An unknown step also gets this far and returns false at the end.
    finger(at, false);
    for (int i = 0; i < 5; ++i) frame();
    return step == "release";
}
