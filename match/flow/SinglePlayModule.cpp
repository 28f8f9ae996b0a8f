#include "match/flow/SinglePlayModule.h"

#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "match/ball/BallManager.h"
#include "match/characters/Team.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameRecorder.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"
#include "match/skill/SkillManager.h"
#include "tables/GameSpeedTBL.h"

namespace Match {

namespace {

namespace Sim = Zelt::Mechanism;
using GS = GameStateType;

int RunnersScored() { return Sim::AIFunc::GetRunnerCount(Sim::RunnerCountType::score); }

}  // namespace

bool SinglePlayModule::Initialize(GameManager* gm) {
    BasePlayModule::Initialize(gm);
    for (Team* team : {gm->awayTeam.get(), gm->homeTeam.get()})
        if (team) team->controlType = team->isMyTeam() ? ControlType::Player : ControlType::AI;
    // A resumed match has already asked for the state it goes on from.
    if (gm->GetGameState() == GS::None && gm->GetNextGameState() == GS::None)
        gm->SetGameState(GS::MatchInfo, false);
    enableStealCam = true;
    return true;
}

float SinglePlayModule::CalcTimeScale(GameStateType state) const {
    switch (state) {
        case GS::Ready2Hit:
        case GS::ThrowWait:
            return GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Speed);
        case GS::Throw:
            return GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Throw_Speed);
        default:
            return GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Defense_Speed);
    }
}

void SinglePlayModule::OnEnter(GameStateType state) {
    // Ending first lets a skill whose time ran out fire again at the same entry.
    if (SkillManager* skills = skillMgr()) skills->Refresh(state);
    BasePlayModule::OnEnter(state);
}

void SinglePlayModule::OnEnterPitcherAdmission() {
    BasePlayModule::OnEnterPitcherAdmission();
    OnEffectSkill(GS::PitcherAdmission);
}

void SinglePlayModule::OnEnterBatterAdmission() {
    BasePlayModule::OnEnterBatterAdmission();
    OnEffectSkill(GS::BatterAdmission);
}

void SinglePlayModule::OnEnterChangePlayer() {
    BasePlayModule::OnEnterChangePlayer();
    OnEffectSkill(GS::ChangePlayer);
}

void SinglePlayModule::OnUpdateBatterAdmission() {
    if (!PlayTimeOver(GS::BatterAdmission)) return;
    timer.Active(false);
    SetState(GS::Ready2Hit);
}

void SinglePlayModule::OnEnterReady2Hit() {
    BasePlayModule::OnEnterReady2Hit();
    OnEffectSkill(GS::Ready2Hit);
    GameInfo* info = gameInfo();
    const CatcherLeadTerms terms;
    if (defenseTeam()->isControl()) {
        gameInterface()->OnCatcherLead(terms);
    } else {
        gameAct()->pitching.CatcherLead(terms);
        // The computer's pitch is chosen here: its throw skills take effect now.
        OnEffectSkill(GS::ThrowDirecting);
    }
    if (!attackTeam()->isControl())
        info->battingInfo.SetSwingDirection(static_cast<PitchDirectionType>(engine::Random::Range(0, 4)));
    info->pitchAndStealTime = engine::Random::Range(3.0f, 5.0f);
}

int SinglePlayModule::QuietFrames(GameStateType state) const {
    switch (state) {
        case GS::Ready2Hit:
            return defenseTeam()->isControl() ? 0 : FramesBeforeZero(gameInfo()->pitchAndStealTime);
        // The computer's wind-up: the pitcher's animator and the defence's calls release the ball,
        // and a long frame ends before either is due.
        case GS::ThrowStart:
            return kMaxQuietFrames;
        case GS::BatterAdmission:
        case GS::HomeRun:
        case GS::Score:
        case GS::TurnEnd:
        case GS::GameEnd:
            return PlayTimeFrames(state);
        case GS::ThrowEnd:
            return gameInfo()->isStealState() && gameInfo()->outCount < 3 ? 0 : PlayTimeFrames(state);
        case GS::Control:
            return IsEnabledTurnEndBeforeFrame() ? PlayTimeFrames(state) : 0;
        default:
            return BasePlayModule::QuietFrames(state);
    }
}

int SinglePlayModule::WaitSteps(GameStateType state, int steps) {
    // These are this module's updates: a module made from it updates its states its own way.
    if (GetModuleType() != PlayModuleType::SinglePlay) return 0;
    if (!timer.Active()) return steps;
    if (SkillDirecting()) return 0;
    // The timer gains the step at every update, in the same float sums as OnUpdate's.
    const float step = engine::Time::fixedDeltaTime();
    float time = timer.Time();
    int taken = 0;
    auto takeAll = [&] {
        for (; taken < steps; ++taken) time += step;
    };
    // Up to the update that finds the state's play time over, mostly off the planner's run of the
    // timer's values (the same sums; not a number stops the loop but not the run).
    auto takeBeforePlayTime = [&] {
        const float playTime = GetPlayTime(state);
        if (time == time && playTime == playTime) {
            taken = playTimeRun.Take(time, step, StepRun::Inside::Below, playTime,
                                     std::max(kMaxQuietFrames, steps), steps);
            return;
        }
        for (float next = time + step; taken < steps && next < playTime; next += step, ++taken) time = next;
    };
    switch (state) {
        case GS::Ready2Hit:
            if (defenseTeam()->isControl()) {
                takeAll();
            } else {
                // Up to the update that pitches, the one that takes the count below 0: the count
                // off the planner's run of it (left - step is left + -step exactly).
                taken = countdownRun.Take(gameInfo()->pitchAndStealTime, -step, StepRun::Inside::AtLeast,
                                          0.0f, std::max(kMaxQuietFrames, steps), steps);
                for (int i = 0; i < taken; ++i) time += step;
            }
            break;
        case GS::ThrowEnd:
            if (gameInfo()->isStealState() && gameInfo()->outCount < 3)
                takeAll();
            else
                takeBeforePlayTime();
            break;
        case GS::Control:
            // The first update of a frame finds whether the play may end and keeps the answer for
            // the later ones, which no step here changes: the steps report nothing of the ball.
            if (engine::Screen::framesDrawn()) break;
            if (IsEnabledTurnEndThisStep()) {
                takeBeforePlayTime();
            } else if (steps > 0) {
                // Each update starts the timer again.
                taken = steps;
                time = 0.0f;
            }
            break;
        case GS::MatchInfo:
        case GS::PitcherAdmission:
        case GS::BatterAdmission:
        case GS::HomeRun:
        case GS::Score:
        case GS::TurnEnd:
        case GS::ChangeInning:
        case GS::GameEnd:
            takeBeforePlayTime();
            break;
        // The states OnUpdate has nothing more for.
        case GS::ThrowWait:
        case GS::ThrowStart:
        case GS::ThrowDirectingEnd:
        case GS::HitDirectingEnd:
        case GS::ThrowWildPitch:
        case GS::ControlEnd:
        case GS::GameExit:
            takeAll();
            break;
        default:
            break;
    }
    timer.Time(time);
    return taken;
}

void SinglePlayModule::OnUpdateReady2Hit() {
    if (defenseTeam()->isControl()) return;
    GameInfo* info = gameInfo();
    info->pitchAndStealTime -= engine::Time::fixedDeltaTime();
    // The computer defends either way, so it throws once the pitch-and-steal time is over; with
    // the computer batting too nobody else would ever supply the pitch.
    if (info->pitchAndStealTime >= 0.0f) return;
    gameAct()->pitching.OnPitchInfo();
    SetState(GS::ThrowWait);
}

void SinglePlayModule::OnEnterThrowWait() {
    OnEffectSkill(GS::ThrowWait);
    const bool userDefends = defenseTeam()->isControl();
    const bool userBats = attackTeam()->isControl();
    if (Sim::InfoContainer* option = Sim::Instance::INFO_CONTAINER()) {
        option->SetDefenseControlType(!userDefends || gameMgr->isAutoDefense() ? Sim::MControlType::AI
                                                                               : Sim::MControlType::Player);
        option->SetOffenseControlType(!userBats || gameMgr->isAutoRunning() ? Sim::MControlType::AI
                                                                            : Sim::MControlType::Player);
    }
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowWait, -1);
    gameAct()->steal.OnStealRunner();
    SetState(userDefends ? GS::ThrowDirecting : GS::ThrowStart);
}

void SinglePlayModule::OnEnterThrowStart(const PitchInfo& pitch) {
    BasePlayModule::OnEnterThrowStart(pitch);
    if (!attackTeam()->isControl()) gameAct()->batting.SetupBattingAI();
}

void SinglePlayModule::OnEnterThrowDirecting(const PitchInfo& pitch) {
    BasePlayModule::OnEnterThrowDirecting(pitch);
    if (!attackTeam()->isControl()) gameAct()->batting.SetupBattingAI();
}

void SinglePlayModule::OnUpdateThrow() {
    BasePlayModule::OnUpdateThrow();
    BallManager* ball = ballMgr();
    if (!ball) return;
    if (!attackTeam()->isControl()) gameAct()->batting.CheckBattingAI(*ball);
    const bool ended = ball->pitchRatio() >= 1.0f || ball->GetBallPos().z < -1.0f;
    if (ended && !gameInfo()->isHit()) SetState(GS::ThrowEnd);
}

void SinglePlayModule::OnUpdateHit() {
    const GameInfo* info = gameInfo();
    const HitResult result = info->hitResult();
    if (info->isFoul() && result != HitResult::FlyOut && result != HitResult::BuntOut) SetState(GS::TurnEnd);
}

void SinglePlayModule::EndPlay() { SetState(RunnersScored() > 0 ? GS::Score : GS::TurnEnd); }

void SinglePlayModule::OnUpdateThrowEnd() {
    const GameInfo* info = gameInfo();
    if (info->isStealState() && info->outCount < 3) return;
    if (!PlayTimeOver(GS::ThrowEnd)) return;
    timer.Active(false);
    EndPlay();
}

void SinglePlayModule::OnUpdateControl() {
    if (!IsEnabledTurnEndThisStep()) {
        timer.Time(0.0f);
        return;
    }
    if (!PlayTimeOver(GS::Control)) return;
    timer.Active(false);
    EndPlay();
}

void SinglePlayModule::OnUpdateHomeRun() {
    if (!PlayTimeOver(GS::HomeRun)) return;
    timer.Active(false);
    SetState(GS::Score);
}

void SinglePlayModule::OnEnterScore() {
    BasePlayModule::OnEnterScore();
    ScoreRuns();
}

void SinglePlayModule::OnUpdateScore() {
    if (!PlayTimeOver(GS::Score)) return;
    timer.Active(false);
    SetState(GS::TurnEnd);
}

void SinglePlayModule::OnUpdateTurnEnd() {
    if (!PlayTimeOver(GS::TurnEnd)) return;
    timer.Active(false);
    GameInfo* info = gameInfo();
    if (info->IsNextBatter()) attackTeam()->IncBattingOrder();
    if (info->IsGameEnd())
        SetState(GS::GameEnd);
    else if (info->outCount >= 3)
        SetState(GS::ChangeInning);
    else if (info->IsNextBatter())
        SetState(GS::BatterAdmission);
    else
        SetState(GS::Ready2Hit);
}

void SinglePlayModule::OnUpdateChangeInningEnd() {
    timer.Active(false);
    SetState(gameInfo()->inning() == 1 ? GS::PitcherAdmission : GS::BatterAdmission);
}

void SinglePlayModule::OnUpdateGameEnd() {
    // A match alone has no server to end it: it leaves its end once the end's play time is over.
    if (!PlayTimeOver(GS::GameEnd)) return;
    timer.Active(false);
    SetState(GS::GameExit);
}

}  // namespace Match
