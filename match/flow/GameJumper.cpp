/*
 * Times the skip delay of the current match state and turns a tap after it into a state change.
 * Entering a state sets the delay through SetSkipDelayTime; each Tick then either runs the timer
 * down or looks for a tap, and a tap goes through OnSkip. OnSkip picks the target by module type:
 * a chain of states in single play, little more than a message to the server in net play.
 */
#include "match/flow/GameJumper.h"

#include "engine/Input.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/NetPlayModule.h"
#include "match/situation/PlayModuleType.h"
#include "tables/IngameDirectionInfoTBL.h"

void GameJumper::Initialize() { delayTimer.Active(true); }

void GameJumper::Tick() {
    if (delayTimer.Active()) {
        // The frame that ends the delay returns as well, so a tap is first read on the frame after
        // it.
        delayTimer.AddDeltaTime();
        if (delayTimer.Time() > delayTime) delayTimer.Active(false);
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) OnSkip();
}

void GameJumper::SetSkipDelayTime() {
    delayTime = GetDelayTime();
    // With a delay of 0 a timer still running from the state before is left alone; the next Tick
    // stops it, since its time is then above 0.
    if (delayTime > 0.0f) delayTimer.Active(true);
}

float GameJumper::GetDelayTime() const {
    using T = IngameDirectionInfo;
    T entry;
    // Without a game manager the state counts as None, which falls to the default and gives no
    // delay.
    switch (gameMgr ? gameMgr->GetGameState() : GameStateType::None) {
        case GameStateType::MatchInfo:
            entry = T::DirectionMatchInfoTime;
            break;
        case GameStateType::PitcherAdmission:
            entry = T::DirectionPitcherAdmissionTime;
            break;
        case GameStateType::BatterAdmission:
            entry = T::DirectionBatterAdmissionTime;
            break;
        case GameStateType::HomeRun:
            entry = T::DirectionHomerunTime;
            break;
        case GameStateType::Score:
            entry = T::DirectionScoreTime;
            break;
        case GameStateType::ChangeInning:
            entry = T::DirectionChangeInningTime;
            break;
        case GameStateType::ChangePlayer:
            entry = T::DirectionChangePlayerTime;
            break;
        case GameStateType::Pause:
            entry = T::DirectionPauseTime;
            break;
        case GameStateType::GameEnd:
            entry = T::DirectionGameEndTime;
            break;
        case GameStateType::GameExit:
            entry = T::DirectionGameExitTime;
            break;
        default:
            return 0.0f;
    }
    return IngameDirectionInfoTBL::GetSkipDelayTime(static_cast<int>(entry));
}

bool GameJumper::OnSkip() {
    // Set on every accepted tap, even when the state has no skip target and the match stays where
    // it is.
    isSkip = true;
    if (!gameMgr) return true;
    const GameStateType state = gameMgr->GetGameState();
    GameStateType target = state;
    if (gameMgr->curModuleType() == PlayModuleType::SinglePlay)
        target = OnSingleSkip(state);
    else if (gameMgr->curModuleType() == PlayModuleType::NetPlay) {
        // The server is told the state the tap was made in, for every state, before any local
        // jump.
        target = OnNetworkSkip(state);
        // The server moves the match on once both players are through the state.
        if (auto* net = dynamic_cast<Match::NetPlayModule*>(gameMgr->gameModule->curModule.get()))
            net->Skip(state);
    }
    // A state without a target returns itself; the test keeps it from being entered a second time.
    if (target != state) gameMgr->SetGameState(target, false);
    return true;
}

// Repeated taps walk MatchInfo, PitcherAdmission, BatterAdmission, Ready2Hit. Score, Pause,
// GameEnd and GameExit have a delay entry but no target, so they return themselves.
GameStateType GameJumper::OnSingleSkip(GameStateType state) {
    switch (state) {
        case GameStateType::MatchInfo:
            return GameStateType::PitcherAdmission;
        case GameStateType::PitcherAdmission:
            return GameStateType::BatterAdmission;
        case GameStateType::BatterAdmission:
        case GameStateType::ChangePlayer:
            return GameStateType::Ready2Hit;
        case GameStateType::HomeRun:
            return GameStateType::Score;
        case GameStateType::ChangeInning:
            return GameStateType::ChangeInningEnd;
        default:
            return state;
    }
}

GameStateType GameJumper::OnNetworkSkip(GameStateType state) {
    return state == GameStateType::ChangeInning ? GameStateType::ChangeInningEnd : state;
}
