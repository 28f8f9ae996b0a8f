#include "match/flow/NetPlayModule.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match/ball/BallManager.h"
#include "match/characters/Team.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameSituation.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchProtocol.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/GameInfo.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"
#include "match/skill/SkillManager.h"
#include "net/NetworkManager.h"
#include "tables/GameGlobal.h"
#include "tables/GameSpeedTBL.h"

namespace Match {

namespace {

namespace Sim = Zelt::Mechanism;
using GS = GameStateType;

// Where the batter waits while the introduction plays: out of every camera's sight.
constexpr engine::Vector3 kOutOfSight{-100.0f, -100.0f, -100.0f};

}  // namespace

bool NetPlayModule::Initialize(GameManager* gm) {
    BasePlayModule::Initialize(gm);
    Sync(MatchStatus::Load);
    if (gm->matchProtocol) gm->matchProtocol->OnSend_N_USER_STATUS(MatchPlayerStatus::Play);
    if (gameInfo()->matchStatus != MatchStatus::Max) {
        Team* attack = attackTeam();
        Team* mine = attack && attack->isMyTeam() ? attack : defenseTeam();
        if (mine) mine->controlType = ControlType::Player;
    }
    return true;
}

float NetPlayModule::CalcTimeScale(GameStateType state) const {
    switch (state) {
        case GS::Ready2Hit:
        case GS::ThrowWait:
            return GameSpeedTBL::GetData(GameSpeedType::Versus_Speed);
        case GS::Throw:
            return GameSpeedTBL::GetData(GameSpeedType::Versus_Throw_Speed);
        default:
            return GameSpeedTBL::GetData(GameSpeedType::Versus_Defense_Speed);
    }
}

void NetPlayModule::Sync(MatchStatus status) {
    if (gameMgr && gameMgr->matchProtocol) gameMgr->matchProtocol->OnSend_N_MATCH_SYNC(status);
}

void NetPlayModule::Skip(GameStateType state) {
    MatchStatus status = MatchStatus::Max;
    switch (state) {
        case GS::MatchInfo:
            status = MatchStatus::Intro;
            break;
        case GS::PitcherAdmission:
            status = MatchStatus::PitcherAdmission;
            break;
        case GS::BatterAdmission:
            status = MatchStatus::BatterAdmission;
            break;
        case GS::HomeRun:
            status = MatchStatus::TurnEnd;
            break;
        default:
            return;
    }
    if (!timer.Active()) return;
    timer.Active(false);
    Sync(status);
}

int NetPlayModule::QuietFrames(GameStateType state) const {
    if (!boundedSteps) return 0;
    switch (state) {
        case GS::Ready2Hit:
            // Only the side that pitches or bats here moves on by itself, after the wait.
            if (!attackTeam()->isControl() && !StandsIn(defenseTeam())) return kMaxQuietFrames;
            return timer.Active() ? playTimeRun.Count(timer.Time(), engine::Time::fixedDeltaTime(),
                                                      StepRun::Inside::Below, gameInfo()->pitchAndStealTime,
                                                      kMaxQuietFrames)
                                  : kMaxQuietFrames;
        case GS::MatchInfo:
        case GS::PitcherAdmission:
        case GS::BatterAdmission:
        case GS::TurnEnd:
        case GS::HomeRun:
        case GS::Score:
        case GS::ChangePlayer:
            return WaitFrames(state);
        // The wind-up: the pitcher's animator releases the ball (or the other's swing ends it), and
        // a long frame ends before the release.
        case GS::ThrowStart:
            return kMaxQuietFrames;
        // The batting side waits only for the other's pitch, which ends a long frame as it comes.
        case GS::ThrowWait:
            return JudgedHere(defenseTeam()) || gameInfo()->pitchInfo.pitchTID > 0 ? 0 : kMaxQuietFrames;
        case GS::ThrowEnd:
            return gameInfo()->isStealState() && gameInfo()->outCount < 3 ? 0 : WaitFrames(state);
        case GS::Control:
            return IsEnabledTurnEnd() ? WaitFrames(state) : 0;
        default:
            return BasePlayModule::QuietFrames(state);
    }
}

bool NetPlayModule::AwaitsServer(GameStateType state) const {
    switch (state) {
        // The timer stops as the state's play time is over and the server is told.
        case GS::MatchInfo:
        case GS::PitcherAdmission:
        case GS::BatterAdmission:
        case GS::ThrowEnd:
        case GS::TurnEnd:
        case GS::HomeRun:
        case GS::ChangePlayer:
            return !timer.Active();
        case GS::ControlEnd:
        case GS::ChangeInningEnd:
            return true;
        // The other's end of the pitch: its swing, or the pitch let go by once it has arrived.
        case GS::Throw:
            return pitchArrived && !gameInfo()->isHit() && !gameInfo()->isAttackThrowEnd;
        case GS::Hit:
            return !gameInfo()->isAttackThrowEnd || !timer.Active();
        case GS::ThrowWait:
            return !JudgedHere(defenseTeam()) && gameInfo()->pitchInfo.pitchTID <= 0;
        default:
            return false;
    }
}

int NetPlayModule::WaitFrames(GameStateType state) const {
    return timer.Active() ? PlayTimeFrames(state) : kMaxQuietFrames;
}

bool NetPlayModule::PlayTimeDone(GameStateType state) {
    if (!PlayTimeOver(state)) return false;
    timer.Active(false);
    return true;
}

void NetPlayModule::OnEnter(GameStateType state) {
    if (SkillManager* skills = skillMgr()) skills->Refresh(state);
    BasePlayModule::OnEnter(state);
    if (state == GS::Control && gameMgr->matchProtocol) gameMgr->matchProtocol->SendHeldBaseReaches();
}

void NetPlayModule::OnEffectSkill(GameStateType state) {
    BasePlayModule::OnEffectSkill(state);
    const auto& outgoing = GameGlobal::Inst().listFeatureSend;
    if (outgoing && !outgoing->empty() && gameMgr->matchProtocol)
        gameMgr->matchProtocol->OnSend_N_MATCH_PLAYER_FEATURE();
}

void NetPlayModule::OnEnterPitcherAdmission() {
    BasePlayModule::OnEnterPitcherAdmission();
    OnEffectSkill(GS::PitcherAdmission);
}

void NetPlayModule::OnEnterBatterAdmission() {
    BasePlayModule::OnEnterBatterAdmission();
    OnEffectSkill(GS::BatterAdmission);
}

void NetPlayModule::OnEnterInterrupt() {
    NetworkManager& net = NetworkManager::Inst();
    net.ResetQ(SERVER_TYPE::ASERVER);
    net.Disconnect(SERVER_TYPE::ASERVER);
}

void NetPlayModule::OnUpdateInterrupt() {
    if (!PlayTimeDone(GS::Interrupt)) return;
    // The match may be gone when the connect completes: the result goes to the one running then.
    NetworkManager::Inst().ConnectToServerEx(
        [](NetworkResult result) {
            if (GameManager* gm = Instance::gameMgr(); gm && gm->matchProtocol)
                gm->matchProtocol->OnConnectServerA(result);
        },
        SERVER_TYPE::ASERVER);
}

void NetPlayModule::OnEnterMatchInfo() {
    BasePlayModule::OnEnterMatchInfo();
    if (const Sim::Actor* actor = Sim::Instance::GetActor(E_PLAYER_POSITION::ePP_BATTER);
        actor && actor->model && actor->model->gameObject)
        actor->model->gameObject->transform()->SetPosition(kOutOfSight);
}

void NetPlayModule::OnUpdateMatchInfo() {
    if (PlayTimeDone(GS::MatchInfo)) Sync(MatchStatus::Intro);
}

void NetPlayModule::OnUpdatePitcherAdmission() {
    if (PlayTimeDone(GS::PitcherAdmission)) Sync(MatchStatus::PitcherAdmission);
}

void NetPlayModule::OnUpdateBatterAdmission() {
    if (PlayTimeDone(GS::BatterAdmission)) Sync(MatchStatus::BatterAdmission);
}

void NetPlayModule::OnEnterReady2Hit() {
    BasePlayModule::OnEnterReady2Hit();
    OnEffectSkill(GS::Ready2Hit);
    SetFieldControl();
    if (defenseTeam()->isControl()) gameInterface()->OnCatcherLead(CatcherLeadTerms{});
    gameInfo()->pitchAndStealTime = engine::Random::Range(3.0f, 5.0f);
}

void NetPlayModule::OnUpdateReady2Hit() {
    // The computer standing in for the defence pitches when a player would: after the wait.
    if (timer.Time() > gameInfo()->pitchAndStealTime &&
        (attackTeam()->isControl() || StandsIn(defenseTeam())))
        SetState(GS::ThrowWait);
}

bool NetPlayModule::StandsIn(const Team* team) const { return computerStandsIn && team && team->isControl(); }

void NetPlayModule::ComputerPitch() {
    GameAct* act = gameAct();
    act->pitching.CatcherLead();
    gameMgr->matchProtocol->OnSend_N_MATCH_PITCH_INFO(act->pitching.OnPitchInfo());
    gameInterface()->OnRefreshBatterPredict();
    SetState(GS::ThrowStart);
}

void NetPlayModule::SetFieldControl() {
    // The client deciding the defence plays the field by the computer and reports every fielder's
    // and runner's decision; the other only replays them, or the two fields would part ways.
    if (Sim::InfoContainer* option = Sim::Instance::INFO_CONTAINER()) {
        const Sim::MControlType field =
            JudgedHere(defenseTeam()) ? Sim::MControlType::AI : Sim::MControlType::Server;
        option->SetDefenseControlType(field);
        option->SetOffenseControlType(field);
    }
}

void NetPlayModule::OnEnterThrowWait() {
    OnEffectSkill(GS::ThrowWait);
    SetFieldControl();
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowWait, -1);
    GameAct* act = gameAct();
    // The other's pitch, come while this client's batter still waited, carries the runners' steals
    // the other decided: this client's own have no say in it.
    const bool pitchCame =
        !defenseTeam()->isControl() && !defenseTeam()->isAI() && gameInfo()->pitchInfo.pitchTID > 0;
    if (!pitchCame) act->steal.OnStealRunner();
    if (StandsIn(defenseTeam())) {
        ComputerPitch();
        if (attackTeam()->isAI()) act->batting.SetupBattingAI();
    } else if (defenseTeam()->isControl()) {
        SetState(GS::ThrowDirecting);
        if (attackTeam()->isAI()) act->batting.SetupBattingAI();
    } else if (defenseTeam()->isAI()) {
        ComputerPitch();
    } else if (pitchCame) {
        SetState(GS::ThrowStart);
    }
}

void NetPlayModule::OnEnterThrowDirecting(const PitchInfo& pitch) {
    // The computer's pitch has no close-up: the ball is on its way.
    if (StandsIn(defenseTeam())) return SetState(GS::Throw);
    BasePlayModule::OnEnterThrowDirecting(pitch);
}

void NetPlayModule::OnEnterThrow(const PitchInfo& pitch) {
    BasePlayModule::OnEnterThrow(pitch);
    pitchArrived = false;
    if (JudgedHere(attackTeam())) gameInfo()->isAttackThrowEnd = true;
    // The pitch is known now, whichever client decided it.
    if (StandsIn(attackTeam())) gameAct()->batting.SetupBattingAI();
}

void NetPlayModule::OnUpdateThrow() {
    BasePlayModule::OnUpdateThrow();
    BallManager* ball = ballMgr();
    if (!ball) return;
    if (defenseTeam()->isControl() || StandsIn(attackTeam())) gameAct()->batting.CheckBattingAI(*ball);
    const GameInfo* info = gameInfo();
    // The other's end of the pitch may come after the catcher has thrown the ball back, which
    // moves the ball off the pitch's path: the pitch stays arrived once it was.
    pitchArrived = pitchArrived || ball->pitchRatio() >= 1.0f || ball->GetBallPos().z < -1.0f;
    if (pitchArrived && !info->isHit() && info->isAttackThrowEnd) SetState(GS::ThrowEnd);
}

void NetPlayModule::OnEnterHit() {
    BasePlayModule::OnEnterHit();
    gameMgr->matchProtocol->OnSend_N_MATCH_HIT();
}

void NetPlayModule::OnUpdateHit() {
    const GameInfo* info = gameInfo();
    if (!info->isAttackThrowEnd) return;
    BasePlayModule::OnUpdateHit();
    // A foul nobody catches has no play: the pitch is over once its time has passed, as a pitch
    // not hit is.
    const HitResult result = info->hitResult();
    const bool foulCall = info->isFoul() && result != HitResult::FlyOut && result != HitResult::BuntOut;
    if (foulCall && PlayTimeDone(GS::Hit)) Sync(MatchStatus::TurnEnd);
}

void NetPlayModule::OnEnterThrowEnd() {
    BasePlayModule::OnEnterThrowEnd();
    gameMgr->matchProtocol->OnSend_N_MATCH_THROWEND();
}

void NetPlayModule::OnUpdateThrowEnd() {
    const GameInfo* info = gameInfo();
    if (info->isStealState() && info->outCount < 3) return;
    if (PlayTimeDone(GS::ThrowEnd)) Sync(MatchStatus::TurnEnd);
}

void NetPlayModule::OnEnterTurnEnd() {
    BasePlayModule::OnEnterTurnEnd();
    if (gameMgr->sendSituation) gameMgr->sendSituation->Initialize();
}

void NetPlayModule::OnUpdateTurnEnd() {
    if (PlayTimeDone(GS::TurnEnd)) Sync(MatchStatus::TurnEnd);
}

void NetPlayModule::OnExitTurnEnd() {
    BasePlayModule::OnExitTurnEnd();
    // The turn end moves each runner on to the base he ran for, where the server may have held him
    // (a steal refused, then a foul): the server's runners stand.
    if (MatchProtocol* protocol = gameMgr->matchProtocol.get()) {
        protocol->ForgetPlayReports();
        if (protocol->turnEndRunners) {
            const std::array<int, 3> runners = *protocol->turnEndRunners;
            protocol->turnEndRunners.reset();
            gameAct()->change.SynchRunner(runners[0], runners[1], runners[2]);
        }
    }
    // A player who came back takes his side over again from the next pitch.
    for (Team* team : {defenseTeam(), attackTeam()}) {
        if (!team || !team->isAI() || team->matchPlayerState != MatchPlayerStatus::Play) continue;
        gameInfo()->mainClient = false;
        team->controlType = ControlType::Player;
    }
}

void NetPlayModule::OnUpdateControl() {
    if (!IsEnabledTurnEnd()) {
        timer.Time(0.0f);
        return;
    }
    if (!PlayTimeDone(GS::Control)) return;
    Sync(MatchStatus::TurnEnd);
    SetState(GS::ControlEnd);
}

void NetPlayModule::OnUpdateHomeRun() {
    if (PlayTimeDone(GS::HomeRun)) Sync(MatchStatus::TurnEnd);
}

void NetPlayModule::OnEnterScore() {
    BasePlayModule::OnEnterScore();
    ScoreRuns();
}

void NetPlayModule::OnUpdateScore() {
    if (PlayTimeDone(GS::Score)) SetState(GS::TurnEnd);
}

void NetPlayModule::OnUpdateGameEnd() {
    // Nobody is at the client to leave the end screens: it leaves once the end's time is over.
    if (computerStandsIn && PlayTimeDone(GS::GameEnd)) SetState(GS::GameExit);
}

void NetPlayModule::OnUpdateChangeInningEnd() {
    timer.Active(false);
    Sync(MatchStatus::ChangeInning);
}

void NetPlayModule::OnEnterChangePlayer() {
    BasePlayModule::OnEnterChangePlayer();
    OnEffectSkill(GS::ChangePlayer);
    if (gameMgr->sendSituation) gameMgr->sendSituation->Initialize();
}

void NetPlayModule::OnUpdateChangePlayer() {
    if (PlayTimeDone(GS::ChangePlayer)) Sync(MatchStatus::PlayerChange);
}

}  // namespace Match
