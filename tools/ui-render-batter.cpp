/*
 * Brings a seeded match to one chosen moment and leaves its UI showing that moment for a picture.
 * The setup runs in a fixed order: app data, language and scene registration come first, then the
 * match starts and its scene UI is looked up. The away side is then made the user's, and the
 * requested name picks how far the match is stepped and what is done to the UI. The pitching
 * picture hands the user's side over to the home team before any stepping. Most failures along the
 * way come back as false, and the time scale is zeroed last because the stepping has to be
 * finished by then.
 */
#include "tools/ui-render-batter.h"

#include <filesystem>

#include "app/AppData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameSetting.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchingPredictionData.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchActionPlayUI.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchHitResultUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/PitcherSelectSlotUI.h"
#include "screens/match/PitcherSelectUI.h"
#include "tools/match-buttons.h"
#include "ui/AppMaster.h"
#include "ui/BattingControlUI.h"
#include "ui/GamePlaySceneUI.h"

namespace {

using S = GameStateType;

// Null when the scene object or its component is absent, so a caller can test one pointer for
// both.
GamePlaySceneUI* SceneUI() {
    engine::GameObject* scene = engine::GameObject::Find("GamePlayScene");
    GamePlayScene* play = scene ? scene->GetComponent<GamePlayScene>() : nullptr;
    return play ? play->sceneUI() : nullptr;
}

// The user's side fields instead: the pitching panel's selection laid out at the first pitch, the stick
// pointing at the first filled slot, the ready gauge a third full.
bool PitchSelect(Match::HeadlessMatch& match, GamePlaySceneUI& ui) {
    // Undoes the caller's choice of the away side; it comes before the stepping so that the match
    // reaches the pitch with the home side already the user's.
    Match::Instance::awayTeam()->teamInfo->myTeam = false;
    Match::Instance::homeTeam()->teamInfo->myTeam = true;
    Match::Instance::homeTeam()->controlType = ControlType::Player;
    GameManager& gm = *match.gameMgr();
    while (gm.GetGameState() != S::Ready2Hit)
        if (!match.Step()) return false;
    MatchPitcherUI* pitcher = ui.At<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    PitcherSelectUI* panel = pitcher ? pitcher->selectUI() : nullptr;
    if (!panel) return false;
    gm.gameInfo->SetPitchGuide(false);
    panel->OnEnter(S::Ready2Hit);
    const Match::PitchingPredictionData* chosen = nullptr;
    panel->onSelectPitch = [&](const Match::PitchingPredictionData* data) { chosen = data; };
    // Only the callback sets the choice, so directions are tried in order and the loop ends at the
    // first one that reports a pitch. If directions 0 and 1 report nothing and 2 does, 2 stays
    // selected.
    for (int k = 0; k < static_cast<int>(panel->itemUI.size()) && !chosen; ++k)
        panel->SetSelect(static_cast<StickDirections>(k));
    if (chosen) panel->SetReadyGauge(chosen);
    if (auto* ready = panel->selectSlotUI.get()) {
        // The gauge is drawn from the timer's value, so the timer is set first: a full time of 3
        // gives a gauge of 1.
        ready->timer.Time(ready->fullTime / 3.0f);
        ready->SetGauge(ready->timer.Time());
    }
    return true;
}

}  // namespace

bool OpenBatterScreens(const std::string& name) {
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "ui-render");
    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    // The pitch names have a text of their own in every language: the pictures show the English.
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    MatchScenes::Register();
    // Left to the end of the process, after the world.
    auto& match = *new Match::HeadlessMatch;
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    // The size test comes first, so the second club is never read from a shorter list.
    if (clubs.size() < 2 || !match.Start({3, clubs[0], clubs[1]})) return false;
    GamePlaySceneUI* ui = SceneUI();
    if (!ui) return false;
    Match::Team* away = Match::Instance::awayTeam();
    away->teamInfo->myTeam = true;
    away->controlType = ControlType::Player;
    GameManager& gm = *match.gameMgr();
    // Tests before it steps, so a condition that already holds costs no step; false means the
    // match could not step further.
    const auto stepTo = [&](auto reached) {
        while (!reached())
            if (!match.Step()) return false;
        return true;
    };
    // The state is captured by value because the parameter is gone by the time the returned test
    // runs.
    const auto in = [&](S state) { return [&gm, state] { return gm.GetGameState() == state; }; };
    auto* batter = ui->At<MatchBatterUI>(GamePlaySceneUI::Batter);
    if (!batter) return false;
    bool ok = true;
    if (name == "batter-ready") {
        ok = stepTo(in(S::Ready2Hit));
        // The areas, as they are once the first-swing guide is over.
        if (ok && batter->uiBattingControl()) batter->uiBattingControl()->ResetGuide();
    } else if (name == "batter-swing") {
        ok = stepTo(in(S::Throw));
        // Twelve steps past the start of the throw, so the tap lands while the pitch is under way;
        // a failed step ends the loop and skips the tap.
        for (int i = 0; i < 12 && ok; ++i) ok = match.Step();
        if (ok && batter->uiBattingControl())
            batter->uiBattingControl()->OnBatting(BattingControlUI::SwingAreaType::RB);
    } else if (name == "batter-result") {
        MatchActionPlayUI* play = ui->At<MatchActionPlayUI>(GamePlaySceneUI::ActionPlay);
        MatchHitResultUI* banner = play ? play->hitResultUI() : nullptr;
        ok = banner && stepTo([&] { return banner->currResult == TurnResult::StrikeOut; });
    } else if (name == "batter-runner" || name == "batter-defender") {
        ok =
            stepTo(in(S::Ready2Hit)) &&
            ShowHiddenButtons(*ui, name == "batter-runner" ? HiddenButtons::Runner : HiddenButtons::Defender);
    } else if (name == "pitch-select") {
        ok = PitchSelect(match, *ui);
    } else {
        // An unknown name is found out only here, after the match has started, and leaves the time
        // scale as it was.
        return false;
    }
    // The picture shows this moment: the match's clock stands while the frames before it run.
    engine::Time::SetTimeScale(0.0f);
    return ok;
}
