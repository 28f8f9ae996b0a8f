/*
 * Runs a practice match as a loop of pitches that no count of outs or balls ends. Ready2Hit waits
 * for a pitch, Hit or ThrowEnd settles stamina, Control and HomeRun wait out their time, and
 * TurnEnd clears the counts and picks Ready2Hit or, after certain outs against a fielding user,
 * BatterAdmission. UserFields is asked afresh in the handlers that need it and decides whose input
 * and whose stamina matter. The timed states share one timer and switch it off before they change
 * state.
 */
#include "match/flow/PracticeModule.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameSituation.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/presentation/GameDirection.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "match/situation/PitchRelease.h"
#include "tables/PlayerStamina.h"
#include "tables/StatUnit.h"

namespace Match {

namespace {

using GS = GameStateType;

// A computer batter waits for the user's pitch: pitch ids of thrown pitches start here.
constexpr int kFirstPitchTID = 100000;
// The computer pitches this long after the batter is ready.
constexpr float kPitchAndStealTime = 2.0f;

// A missing player or attribute set gives 0, which the callers take as no change to the stamina.
float StaminaValue(const Player* player, StaminaType type) {
    return player && player->playerAttribute ? player->playerAttribute->GetStaminaValue(type) : 0.0f;
}

}  // namespace

bool PracticeModule::Initialize(GameManager* gm) {
    // Names BasePlayModule directly, so an Initialize of SinglePlayModule would be passed over;
    // the handlers below that call a base do the same.
    BasePlayModule::Initialize(gm);
    for (Team* team : {gm->awayTeam.get(), gm->homeTeam.get()})
        if (team) team->controlType = team->isMyTeam() ? ControlType::Player : ControlType::AI;
    gm->SetGameState(GS::PitcherAdmission, false);
    // Nothing counts as computer-run before the match is marked as running here, so this opens
    // in the top half with the away side batting.
    const Team* away = gm->awayTeam.get();
    gm->gameInfo->SetInningType(away && away->isAI() ? InningType::Bottom : InningType::Top);
    if (PlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateBatter();
        players->CreateDefender();
    }
    if (Zelt::Mechanism::EventManager* events = Zelt::Mechanism::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Setup, -1);
    // The match opens on the pitcher's admission, without the match's introduction.
    if (gm->gameDirection)
        gm->gameDirection->PlayDirection(IngameDirectionType::PitcherAdmission, E_PLAYER_POSITION::TOTAL);
    enableStealCam = true;
    return true;
}

bool PracticeModule::UserFields() const {
    const Team* defense = defenseTeam();
    return defense && defense->isControl();
}

void PracticeModule::FillStamina(Player* player) {
    if (player && player->playerAttribute)
        player->ApplyStamina(player->playerAttribute->GetStat(PlayerStat::R_Stamina));
}

void PracticeModule::RecoveryStamina() {
    if (!UserFields()) return;
    Player* thrower = pitcher();
    const float value = StaminaValue(thrower, StaminaType::P_StaminaRecovery);
    if (thrower && value > 0.0f) thrower->RecoveryStamina(value);
}

void PracticeModule::DecreaseStamina() {
    const Team* attack = attackTeam();
    Player* player = nullptr;
    StaminaType type = StaminaType::Max;
    if (attack && attack->isControl())
        player = batter(), type = StaminaType::B_StaminaSwing;
    else if (UserFields())
        player = pitcher(), type = StaminaType::P_StaminaNotExcell;
    // With neither side under the user's control player stays null, the value is 0 and nothing is
    // spent. Otherwise a value of 3 takes a current 50 to 47.
    const float value = StaminaValue(player, type);
    if (player && value > 0.0f) player->SetStamina(player->staminaCurrVal - value);
}

void PracticeModule::ApplyStaminaRule() {
    // The release counts only for a fielding user: while he bats, even an excellent pitch by the
    // computer leads to DecreaseStamina, which charges his batter.
    if (UserFields() && gameInfo()->pitchInfo.pitchRelease == PitchRelease::Excellent)
        RecoveryStamina();
    else
        DecreaseStamina();
}

void PracticeModule::OnEnterPitcherAdmission() {
    BasePlayModule::OnEnterPitcherAdmission();
    OnEffectSkill(GameStateType::PitcherAdmission);
    FillStamina(pitcher());
}

void PracticeModule::OnEnterBatterAdmission() {
    BasePlayModule::OnEnterBatterAdmission();
    OnEffectSkill(GameStateType::BatterAdmission);
    FillStamina(batter());
}

void PracticeModule::OnEnterReady2Hit() {
    BasePlayModule::OnEnterReady2Hit();
    OnEffectSkill(GameStateType::Ready2Hit);
    GameInfo* info = gameInfo();
    const CatcherLeadTerms terms;
    if (UserFields()) {
        gameInterface()->OnCatcherLead(terms);
    } else {
        gameAct()->pitching.CatcherLead(terms);
        OnEffectSkill(GameStateType::ThrowDirecting);
    }
    if (!attackTeam()->isControl())
        info->battingInfo.SetSwingDirection(static_cast<PitchDirectionType>(engine::Random::Range(0, 4)));
    info->pitchAndStealTime = kPitchAndStealTime;
}

void PracticeModule::OnUpdateReady2Hit() {
    // The user's pitch input moves a fielding user on.
    if (UserFields()) return;
    GameInfo* info = gameInfo();
    info->pitchAndStealTime -= engine::Time::fixedDeltaTime();
    if (attackTeam()->isControl()) {
        // Zero still waits: in steps of 0.5 the 2.0 seconds read 0.0 after the fourth update, and
        // the fifth, at -0.5, releases the pitch.
        if (info->pitchAndStealTime >= 0.0f) return;
        gameAct()->pitching.OnPitchInfo();
        SetState(GS::ThrowWait);
    } else if (info->pitchTID() >= kFirstPitchTID) {
        SetState(GS::ThrowWait);
    }
}

void PracticeModule::OnEnterHit() {
    BasePlayModule::OnEnterHit();
    ApplyStaminaRule();
}

void PracticeModule::OnUpdateThrowEnd() {
    // A pitch let through without a swing neither costs nor restores stamina here.
    if (gameInfo()->isSwing) ApplyStaminaRule();
    SetState(GS::TurnEnd);
}

void PracticeModule::OnEnterTurnEnd() {
    // Nothing of a practice turn goes into the records.
    ProcessTurnEnd();
    if (gameMgr && gameMgr->sendSituation) gameMgr->sendSituation->Initialize();
}

void PracticeModule::OnUpdateTurnEnd() {
    GameInfo* info = gameInfo();
    // Cleared on every update, before the wait is checked, so outs and balls are held at 0 for as
    // long as the turn end lasts.
    info->SetOutCount(0);
    info->SetBallCount(0);
    if (!UserFields()) {
        // The same batter bats again without end.
        info->SetStrikeCount(0);
        if (!PlayTimeOver(GS::TurnEnd)) return;
        timer.Active(false);
        // Going back to Ready2Hit skips BatterAdmission, whose entry refills the batter, so
        // stamina spent on swings carries over to the next pitch.
        SetState(GS::Ready2Hit);
        return;
    }
    if (!PlayTimeOver(GS::TurnEnd)) return;
    timer.Active(false);
    // Only these results bring up the next batter. After any other the same batter stays and his
    // strikes are kept, so the count can build up to a strikeout.
    switch (info->hitResult()) {
        case HitResult::StrikeOut:
        case HitResult::FlyOut:
        case HitResult::BuntOut:
        case HitResult::SacrificeBunt:
        case HitResult::SacrificeFly:
            attackTeam()->IncBattingOrder();
            info->SetStrikeCount(0);
            SetState(GS::BatterAdmission);
            return;
        default:
            if (GameInterface* surface = gameInterface()) surface->OnRefreshStamina();
            SetState(GS::Ready2Hit);
    }
}

void PracticeModule::OnUpdateControl() {
    GameInfo* info = gameInfo();
    // The match core moves a home run on to HomeRun.
    if (info->hitResult() == HitResult::Homerun) {
        // Held at 0, the timer cannot reach the limit below and end the turn from this state while
        // the home run is pending.
        timer.Time(0.0f);
        return;
    }
    // With a play time of 3 seconds the turn ends on the first update past 5.
    if (timer.Time() <= GetPlayTime(GS::Control) + 2.0f) return;
    // These four results are wiped before the turn ends; any other is passed on unchanged.
    switch (info->turnResult) {
        case TurnResult::Strike:
        case TurnResult::Out:
        case TurnResult::Foul:
        case TurnResult::BaseOnBalls:
            info->turnResult = TurnResult::Max;
            break;
        default:
            break;
    }
    timer.Active(false);
    SetState(GS::TurnEnd);
}

void PracticeModule::OnUpdateHomeRun() {
    if (timer.Time() <= GetPlayTime(GS::HomeRun) + 1.0f) return;
    timer.Active(false);
    SetState(GS::TurnEnd);
}

void PracticeModule::OnExitChangePlayer() {
    BasePlayModule::OnExitChangePlayer();
    // Only one of the two is refilled, the one on the user's side: his pitcher in the field, his
    // batter otherwise.
    FillStamina(UserFields() ? pitcher() : batter());
}

}  // namespace Match
