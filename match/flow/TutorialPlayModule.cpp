/*
 * Runs the tutorial match on top of the single-play states and keeps it in step with the guide.
 * State hooks call AdvanceAt with the script steps they can complete, while OnUpdateReady2Hit
 * pauses the match at steps that need the user's attention. Computer pitches are timed by
 * pitchAndStealTime, which OnEnterReady2Hit sets and OnUpdateReady2Hit counts down. The guide is
 * static and its callbacks are checked before each call, so the match also runs without it.
 */
#include "match/flow/TutorialPlayModule.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/presentation/GameDirection.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "tables/StatUnit.h"

namespace Match {

namespace {

using GS = GameStateType;

// A computer batter waits for the user's pitch: pitch ids of thrown pitches start here.
constexpr int kFirstPitchTID = 100000;
constexpr float kPitchAndStealTime = 2.0f;
// The steps of the match script the module follows.
constexpr int kStart = 1, kAdmissions = 2, kPitchKind = 3, kPitchSelect = 4, kPitchEnd = 9;
constexpr int kBatterMode = 11, kBatterAdmin = 12, kHitKind = 13, kHitHelp = 14, kBattingMotion = 19;

}  // namespace

// An unset guide reads as step 0, which matches no script step, so the step rules fall away.
int TutorialPlayModule::Step() { return guide.stepNo ? guide.stepNo() : 0; }

void TutorialPlayModule::AdvanceAt(std::initializer_list<int> steps) {
    // The step is read once, so one call advances the guide at most once, even if the next step is
    // in the list as well.
    const int step = Step();
    if (step > 0 && guide.advance && std::find(steps.begin(), steps.end(), step) != steps.end())
        guide.advance();
}

void TutorialPlayModule::ShowPaused() {
    if (guide.showBox) guide.showBox();
    gameInterface()->OnPause(true);
}

void TutorialPlayModule::FillStamina(Player* player) {
    if (player && player->playerAttribute)
        player->ApplyStamina(player->playerAttribute->GetStat(PlayerStat::R_Stamina));
}

bool TutorialPlayModule::Initialize(GameManager* gm) {
    BasePlayModule::Initialize(gm);
    for (Team* team : {gm->awayTeam.get(), gm->homeTeam.get()})
        if (team) team->controlType = team->isMyTeam() ? ControlType::Player : ControlType::AI;
    // Only a match with neither a current nor a next state is set up here; one already under way
    // keeps its players and its state.
    if (gm->GetGameState() == GS::None && gm->GetNextGameState() == GS::None) {
        if (PlayerManager* players = playerMgr()) {
            players->CreatePitcher();
            players->CreateBatter();
            players->CreateDefender();
        }
        if (Zelt::Mechanism::EventManager* events = Zelt::Mechanism::Instance::EVENT_MANAGER())
            events->OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Setup, -1);
        gm->SetGameState(GS::PitcherAdmission, false);
        // The match opens on the pitcher's admission, without the match's introduction.
        if (gm->gameDirection)
            gm->gameDirection->PlayDirection(IngameDirectionType::PitcherAdmission, E_PLAYER_POSITION::TOTAL);
    }
    enableStealCam = true;
    if (guide.open) guide.open();
    return true;
}

void TutorialPlayModule::OnEnterPitcherAdmission() {
    BasePlayModule::OnEnterPitcherAdmission();
    FillStamina(pitcher());
    AdvanceAt({kStart});
    OnEffectSkill(GS::PitcherAdmission);
}

void TutorialPlayModule::OnEnterBatterAdmission() {
    BasePlayModule::OnEnterBatterAdmission();
    FillStamina(batter());
    OnEffectSkill(GS::BatterAdmission);
}

void TutorialPlayModule::OnEnterReady2Hit() {
    BasePlayModule::OnEnterReady2Hit();
    OnEffectSkill(GS::Ready2Hit);
    CatcherLeadTerms terms;
    terms.pitchSlotCount = 2;
    terms.isForceStrike = true;
    // The same terms go two ways: a user who pitches gets them through the interface, while for a
    // computer pitcher the lead is made at once and the throw-directing skill effects follow
    // directly.
    if (defenseTeam()->isControl()) {
        gameInterface()->OnCatcherLead(terms);
    } else {
        gameAct()->pitching.CatcherLead(terms);
        OnEffectSkill(GS::ThrowDirecting);
    }
    GameInfo* info = gameInfo();
    if (!attackTeam()->isControl())
        info->battingInfo.SetSwingDirection(static_cast<PitchDirectionType>(engine::Random::Range(0, 4)));
    // Starts the countdown afresh for each pitch; a value left from the last pitch would already
    // be below zero and release the ball at once.
    info->pitchAndStealTime = kPitchAndStealTime;
}

void TutorialPlayModule::OnUpdateReady2Hit() {
    const int step = Step();
    // Returning here keeps the countdown from running while the user pitches.
    if (defenseTeam()->isControl()) {
        // The user's pitch input moves the match on.
        if (step == kPitchKind || step == kPitchSelect) ShowPaused();
        return;
    }
    // Returning before the subtraction holds the countdown while the box is up, so the computer
    // does not throw during the explanation.
    if (attackTeam()->isControl() && (step == kHitKind || step == kHitHelp)) return ShowPaused();
    GameInfo* info = gameInfo();
    // With a fixed step of 0.02, for example, the 2.0 lasts about 100 updates before the
    // computer's pitch is made.
    info->pitchAndStealTime -= engine::Time::fixedDeltaTime();
    if (attackTeam()->isControl() && info->pitchAndStealTime < 0.0f) {
        // The pitch is set before the state moves on to ThrowWait.
        gameAct()->pitching.OnPitchInfo();
        SetState(GS::ThrowWait);
    } else if (!attackTeam()->isControl() && info->pitchInfo.pitchTID >= kFirstPitchTID) {
        SetState(GS::ThrowWait);
    }
}

void TutorialPlayModule::OnUpdateHomeRun() {
    if (!PlayTimeOver(GS::HomeRun)) return;
    timer.Active(false);
    // A home run advances the guide from whichever script step is current, so AdvanceAt with its
    // fixed list is not used.
    if (guide.advance && Step() > 0) guide.advance();
    SetState(GS::GameEnd);
}

void TutorialPlayModule::OnExit(GameStateType state) {
    // The base class finishes its own exit work before the guide can move on.
    SinglePlayModule::OnExit(state);
    switch (state) {
        case GS::BatterAdmission:
            return AdvanceAt({kStart, kAdmissions, kBatterMode, kBatterAdmin});
        case GS::Hit:
            return AdvanceAt({kBattingMotion});
        case GS::ThrowEnd:
            // The step is tested before AdvanceAt because advancing may change it; the pause
            // belongs to the step just completed.
            if (Step() == kPitchEnd) {
                AdvanceAt({kPitchEnd});
                gameInterface()->OnPause(true);
            }
            return;
        case GS::ChangeInningEnd:
            return AdvanceAt({kBatterMode});
        default:
            return;
    }
}

}  // namespace Match
