/*
 * Runs the fielding side of a play as a chain of timed steps. OnDefenseEvent turns match events
 * into handlers; these set up a helper manager and schedule the next step by name with
 * DInvokeManager, and DUpdate advances the clock and fires what is due. A batted ball goes from
 * planned catch to BaseDefense, which picks a throw, a base run or a tag, and the end of that
 * action asks BaseDefense again. The steps share curTime, the current ball holder and the helpers'
 * SetupDone and PlayDone pairs, so the holder must be set before a decision is asked for. When the
 * play is over, the ball is tossed around between fielders instead.
 */
#include "match/fielding/coordinator/DefenseManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/fielding/DThrowRoundingInfo.h"
#include "match/fielding/MPlaySetter.h"
#include "match/fielding/acts/DActManager.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DCatchIdleManager.h"
#include "match/fielding/coordinator/DLoseBallCatchManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DUserControllManager.h"
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/fielding/decisions/DFieldFormationBehaviour.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/decisions/DTagManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Option.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/DDefine.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/DefenseFormationTBL.h"

namespace Zelt::Mechanism {

namespace {

using P = E_PLAYER_POSITION;
using FE = FIELD_FORMATION_EVENT;

// A step is in progress from its setup until it is marked done. A step that was not set up is not
// pending, whatever its PlayDone says.
bool Pending(bool setupDone, bool playDone) { return setupDone && !playDone; }
// The exact opposite of Pending: a step that was not set up counts as finished, so unused helpers
// do not hold a play open.
bool IdleOrDone(bool setupDone, bool playDone) { return !setupDone || playDone; }

// Drops the height, so that lengths and directions taken from the result are horizontal.
engine::Vector3 Ground(engine::Vector3 p) { return {p.x, 0, p.z}; }

// Every simulation's defence is this coordinator.
[[maybe_unused]] const bool kDefenceMaker =
    (IDefence::SetMaker([]() -> std::unique_ptr<IDefence> { return std::make_unique<DefenseManager>(); }),
     true);

}  // namespace

DefenseManager::DefenseManager() { Initialize(); }

// The calls scheduled in this class capture this. The registration made in Initialize is given
// back in the destructor body, which runs before the helper members are destroyed.
DefenseManager::~DefenseManager() { DInvokeManager::ReleaseManager(this); }

// The helpers get a pointer to this coordinator and reach each other through it, so they are
// created before the manager is registered for scheduled calls.
void DefenseManager::Initialize() {
    timeExpectManager = std::make_unique<DTimeExpectManager>(this);
    actManager = std::make_unique<DActManager>(this);
    hitCatchManager = std::make_unique<DHitCatchManager>(this);
    fieldFormationManager = std::make_unique<DFieldFormationManager>(this);
    throwManager = std::make_unique<DThrowManager>(this);
    throwCatchManager = std::make_unique<DThrowCatchManager>(this);
    runToBaseManager = std::make_unique<DRunToBaseManager>(this);
    userControlManager = std::make_unique<DUserControllManager>(this);
    tagManager = std::make_unique<DTagManager>(this);
    catchIdleManager = std::make_unique<DCatchIdleManager>(this);
    loseBallCatchManager = std::make_unique<DLoseBallCatchManager>(this);
    DInvokeManager::SetManager(this);
}

// --- fielders and ball

void DefenseManager::SetupDefensePlayer() {
    for (int idx = 0; idx < 9; ++idx) SetPlayer(idx, Instance::GetDPlayer(idx));
}

// The slot may hold null, which is why the loops over DefensePlayer test each entry. The callback
// given to the fielder captures this, so the fielder must not call it once the coordinator is
// gone.
void DefenseManager::SetPlayer(int idx, DPlayer* player) {
    if (idx < 0 || idx >= 9) return;
    DefensePlayer[idx] = player;
    if (player) player->ballOrCatcherPos = [this] { return BallPos(); };
}

DPlayer* DefenseManager::GetDPlayer(int idx) const {
    return idx >= 0 && idx < 9 ? DefensePlayer[idx] : nullptr;
}

// Position values count from 1 and slots from 0: value 1 reads slot 0 and value 9 reads slot 8. A
// value outside that range gives null, so callers can pass the current holder and test the result.
DPlayer* DefenseManager::GetDPlayer(E_PLAYER_POSITION position) const {
    return GetDPlayer(static_cast<int>(position) - 1);
}

// Starting play lifts a negative clock to 0 and leaves a running one alone. Stopping play keeps
// the clock value, and DUpdate then no longer advances it.
void DefenseManager::SetPlay(bool bPlay) {
    play = bPlay;
    if (play && curTime < 0) curTime = 0;
}

// Clearing the holder also forgets whom the ball was attached to. Naming a holder does not attach
// the ball: that takes a separate AttachBall call.
void DefenseManager::SetBallHavePlayer(E_PLAYER_POSITION role) {
    ballHavePlayer = role;
    if (role == P::ePP_NONE) currentBallAttachPlayer = P::ePP_NONE;
}

// With no position given, the ball stays with the fielder it was last attached to and only the
// place, hand or glove, can change. The fielder is remembered even when there is no ball or model
// to move.
void DefenseManager::AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type) {
    if (playerPosition == P::ePP_NONE) playerPosition = currentBallAttachPlayer;
    DPlayer* fielder = GetDPlayer(playerPosition);
    if (!fielder) return;
    currentBallAttachPlayer = playerPosition;
    BallManager* ball = BALL_MANAGER();
    ActorObject* model = fielder->model();
    if (!ball || !model || type == BallAttachType::None) return;
    engine::GameObject* node = type == BallAttachType::Hand ? model->throwHand.get() : model->glove.get();
    if (node) ball->CatchTheBall(node, model->gameObject->transform());
}

// Gives the ground point that the defence treats as the ball's place. Later assignments win: the
// ball itself, then the holder's feet, then the fielder with a catch still to make, then the
// receiver of a throw in flight.
engine::Vector3 DefenseManager::BallPos() const {
    const BallManager* ball = BALL_MANAGER();
    if (!ball || !ball->ballObject()) return engine::Vector3::zero();
    FE event = fieldFormationManager->GetCurEvent();
    // During a hold or a steal the place is fixed and does not follow the model: the mound when
    // the pitcher has the ball, the origin otherwise.
    if (event == FE::Pitcher_Hold || event == FE::Runner_Steal)
        return ballHavePlayer == P::ePP_P ? engine::Vector3(0, 0, DDefine::Mound_Dist)
                                          : engine::Vector3::zero();
    engine::Vector3 pos = ball->GetBallPos();
    if (const DPlayer* holder = GetDPlayer(ballHavePlayer)) pos = holder->GetFootStepPos();
    if (Pending(hitCatchManager->SetupDone, hitCatchManager->PlayDone) && hitCatchManager->CatchPlayer())
        pos = hitCatchManager->CatchPlayer()->GetFootStepPos();
    // The throw is marked done at its release in OnThrowBallStart, so the receiver counts as the
    // ball's place from the release until his catch is done.
    if (throwManager->SetupDone && throwManager->PlayDone &&
        Pending(throwCatchManager->SetupDone, throwCatchManager->PlayDone) && throwCatchManager->Player())
        pos = throwCatchManager->Player()->GetFootStepPos();
    return Ground(pos);
}

// The meaning of param depends on the event: a base for holds, runner moves and base buttons, a
// direction for the catcher's return. The indicator position is used just by the start of the
// pitching motion.
void DefenseManager::OnDefenseEvent(DEFENSE_EVENT_TYPE eventType, int param,
                                    engine::Vector3 pitchIndicatorPos) {
    using E = DEFENSE_EVENT_TYPE;
    switch (eventType) {
        case E::Setup:
            SetupDefensePlayer();
            break;
        case E::Reset:
            Reset();
            break;
        case E::SetFormation:
            if (InfoContainer* info = Instance::INFO_CONTAINER()) SetFormationShift(info->formationID, false);
            break;
        case E::PitcherThrowWait:
        case E::Ready2Hit:
            OnEnterThrowWait();
            break;
        case E::HoldBase:
            // The hold comes first because it makes the pitcher the holder, and OnHold_Throw takes
            // the thrower from there. A param outside 1 to 3 leaves the pitcher holding without a
            // throw.
            OnHold_Event();
            if (param >= 1 && param <= 3) OnHold_Throw(static_cast<MBaseType>(param));
            break;
        case E::PitcherThrowMotionStart:
            OnEnterThrowStart(pitchIndicatorPos);
            break;
        case E::PitcherThrowEnd:
            // The ball goes to the catcher's glove only while it is still the pitch. If its type
            // has changed by then, it is left where it is.
            if (const BallManager* ball = Instance::BALL_MANAGER();
                ball && ball->ballType() == BallType::PitchBall)
                AttachBall(P::ePP_C, BallAttachType::Glove);
            break;
        case E::RunnerSteal:
            OnSteal();
            break;
        case E::Pitching_Catcher_Catch_Ready:
            OnCatcherCatchSetup();
            break;
        case E::Pitching_Catcher_Return:
            OnCatcherReturnBall(param);
            break;
        case E::StrikeOut:
            OnStrikeOut();
            break;
        case E::WildPitch:
            OnWildPitch();
            break;
        case E::Hit:
            OnHit();
            break;
        case E::Hit_Defense_Setup:
            // The setup must run first: the rewind replays the catch that it planned. With the hit
            // rewind disabled no later rewind event is waited for, so the real play starts right
            // here.
            OnHitDefenseSetup();
            if (const Option* option = Instance::OPTION();
                option && option->GetFlag(Option::Flag::Disable_HitRewind))
                OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
            break;
        case E::HitRewind:
            OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
            break;
        case E::RunnerRun:
            OnRunnerRun(static_cast<MBaseType>(param));
            break;
        case E::RunnerArrive:
            OnRunnerArrive(static_cast<MBaseType>(param));
            break;
        case E::HomeRun:
            OnHomeRun();
            break;
        case E::DefenseBase:
            if (param >= 1 && param <= 5) OnBaseButton(static_cast<MBaseType>(param));
            break;
        case E::Update:
            DUpdate();
            break;
        default:
            break;
    }
}

// While a catch with a motion is planned, the camera gets the catch point on the ground, which is
// steadier than the moving ball. Otherwise it gets the ball's real position with its height.
engine::Vector3 DefenseManager::GetBallPos_For_Camera() const {
    if (hitCatchManager->SetupDone && hitCatchManager->MotionData())
        return Ground(hitCatchManager->CatchPos());
    const BallManager* ball = BALL_MANAGER();
    return ball ? ball->GetBallPos() : engine::Vector3{};
}

float DefenseManager::GetExpectTimeFromNow(int Base, bool bRunnerForce) const {
    return timeExpectManager->GetExpectTimeFromNow(Base, bRunnerForce);
}

std::optional<IDefence::PlannedCatch> DefenseManager::HitCatch() const {
    if (!hitCatchManager || !hitCatchManager->SetupDone) return std::nullopt;
    return PlannedCatch{.fielder = hitCatchManager->CatchPlayer(),
                        .position = hitCatchManager->CatchPos(),
                        .time = hitCatchManager->Time(),
                        .moveEndTime = hitCatchManager->MoveEndTime,
                        .type = hitCatchManager->CatchType()};
}

// Only the fielder, place and time are filled in. The move end time and the catch type keep the
// defaults of PlannedCatch.
std::optional<IDefence::PlannedCatch> DefenseManager::LooseBallCatch() const {
    if (!loseBallCatchManager || !loseBallCatchManager->SetupDone) return std::nullopt;
    return PlannedCatch{.fielder = loseBallCatchManager->CatchPlayer(),
                        .position = loseBallCatchManager->CatchPos(),
                        .time = loseBallCatchManager->Time()};
}

BallManager* DefenseManager::BALL_MANAGER() const { return Instance::BALL_MANAGER(); }

BallPhysics* DefenseManager::Ball() const {
    const BallManager* ball = BALL_MANAGER();
    return ball ? ball->ballPhysics() : nullptr;
}

// --- control and play state

namespace {

// Without match info the control type is None, so the four tests below are false and no decision
// is taken here.
MControlType DefenseControl() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->DefenseControlType : MControlType::None;
}

}  // namespace

bool DefenseManager::IsAIControl() const { return DefenseControl() == MControlType::AI; }
bool DefenseManager::IsPlayerControl() const { return DefenseControl() == MControlType::Player; }
bool DefenseManager::IsReplayRecording() const { return DefenseControl() == MControlType::Replay_Recording; }
bool DefenseManager::IsReplayPlaying() const { return DefenseControl() == MControlType::Replay_Playing; }

// Tells whether this side decides for the defence itself. When it is false, as in replay playback,
// BaseDefense still refreshes the expected times but then stops, and no rounding is started.
bool DefenseManager::IsMyClientControl() const {
    return IsAIControl() || IsPlayerControl() || IsReplayRecording();
}

// True when none of the catch, throw, run, tag and loose ball steps is in progress. DUpdate uses
// it to see whether a decision started something new.
bool DefenseManager::IsPlayDone() const {
    if (Pending(hitCatchManager->SetupDone, hitCatchManager->PlayDone) ||
        Pending(throwManager->SetupDone, throwManager->PlayDone))
        return false;
    return IdleOrDone(throwCatchManager->SetupDone, throwCatchManager->PlayDone) &&
           IdleOrDone(runToBaseManager->SetupDone, runToBaseManager->PlayDone) &&
           IdleOrDone(tagManager->SetupDone, tagManager->PlayDone) &&
           IdleOrDone(loseBallCatchManager->SetupDone, loseBallCatchManager->PlayDone);
}

// A catch, a tag or a loose ball chase in progress holds the turn open without exception. A throw
// or a run does so only until the first defence after the catch is done: once a throw has been
// caught, the next one under way no longer blocks the end.
bool DefenseManager::IsEnableTurnEnd() const {
    if (Pending(hitCatchManager->SetupDone, hitCatchManager->PlayDone) ||
        Pending(tagManager->SetupDone, tagManager->PlayDone) ||
        Pending(loseBallCatchManager->SetupDone, loseBallCatchManager->PlayDone))
        return false;
    return FirstDefenseAfterCatchDone ||
           (IdleOrDone(throwManager->SetupDone, throwManager->PlayDone) &&
            IdleOrDone(throwCatchManager->SetupDone, throwCatchManager->PlayDone) &&
            IdleOrDone(runToBaseManager->SetupDone, runToBaseManager->PlayDone));
}

// --- per frame

void DefenseManager::DUpdate() {
    // While play is off nothing moves: the clock stands still, so scheduled calls wait as well.
    if (!play) return;
    // The clock moves before the scheduled calls run, so a callback that reads curTime sees the
    // time of this frame.
    curTime += engine::Time::deltaTime();
    DInvokeManager::Update();
    if (DInvokeManager::IsInvoking(throwBallStart) && InvokedThrowStartTIme < curTime) {
        // The release is due already even if its call was scheduled later: throw now.
        DInvokeManager::RemoveInvoke("OnThrowBallStart");
        // The waiting call was removed just before, otherwise it would release the same throw
        // again. For example, with a release due at 1.50 and the clock at 1.52, the throw leaves
        // now.
        OnThrowBallStart();
    }
    DPlayer::UpdateAll(DefensePlayer, curTime, BALL_MANAGER());
    // A holder with nothing to do is asked again when his idle update says so. If BaseDefense then
    // starts an action, the play is no longer done and the idle wait is dropped; if not, the wait
    // goes on.
    if (catchIdleManager->SetupDone && catchIdleManager->Update()) {
        BaseDefense(MBaseType::None, MBaseType::None);
        if (!IsPlayDone()) catchIdleManager->Reset();
    }
    // A tag whose update reports false is called off, and CancelTag with false looks for another
    // defence at once.
    if (Pending(tagManager->SetupDone, tagManager->PlayDone) && !tagManager->Update()) CancelTag(false);
    fieldFormationManager->Update(curTime, nullptr);
}

// Clears the plans of the play and the scheduled calls together, because those calls act on the
// plans. The clock, the play flag and the ball holder are left alone: the handlers that start a
// pitch, a steal or a hold set them.
void DefenseManager::Reset() {
    for (DPlayer* fielder : DefensePlayer)
        if (fielder) fielder->Reset(true);
    hitCatchManager->Reset();
    throwManager->Reset();
    throwCatchManager->Reset();
    runToBaseManager->Reset();
    timeExpectManager->Reset();
    userControlManager->ReservedBase = MBaseType::None;
    catchIdleManager->Reset();
    fieldFormationManager->Reset(false);
    loseBallCatchManager->Reset();
    DInvokeManager::Reset();
    InvokedThrowStartTIme = 0;
    if (InfoContainer* info = Instance::INFO_CONTAINER()) {
        info->SetHitBallCatchType(HITBALL_CATCH_TYPE::None);
        info->SetStealOrHoldOrWildPitch(false);
        info->RunnerHoldDelay = 0;
        info->HoldBase = MBaseType::None;
    }
    FirstDefenseAfterCatchDone = false;
    EndSituationOneMoreThrow = false;
    ClearReserve();
}

// --- pitch

void DefenseManager::OnEnterThrowWait() {
    // Play stays off while the pitcher waits. OnEnterThrowStart turns it on again with the clock
    // at 0.
    play = false;
    fieldFormationManager->OnEvent(FE::PitcherThrow_Ready);
    AttachBall(P::ePP_P, BallAttachType::Hand);
    SetBallHavePlayer(P::ePP_P);
    if (DPlayer* pitcher = GetDPlayer(P::ePP_P)) {
        pitcher->SetParameterFloat(DPlayer::Param::PitchMotionSpeed, 1);
        pitcher->SetParameterBool(DPlayer::Param::PRewind, false);
    }
    for (int idx = 1; idx < 9; ++idx)
        if (DPlayer* fielder = DefensePlayer[idx]) fielder->SetParameterBool(DPlayer::Param::PRewind, false);
}

void DefenseManager::OnEnterThrowStart(engine::Vector3 pitchIndicatorPos) {
    for (DPlayer* fielder : DefensePlayer) {
        if (!fielder) continue;
        switch (fielder->DefenseRole()) {
            case P::ePP_P:
                fielder->SetParameterBool(DPlayer::Param::bPitcherThrow, true);
                break;
            case P::ePP_C: {
                int motion = 0, detail = 0;
                float x = 0, y = 0;
                // The stance is taken from the point the pitch is aimed at. Its values must be
                // stored before the second call below, which writes its results into the same
                // variables.
                AIFunc::GetCatcherCatchMotion(pitchIndicatorPos, motion, detail, x, y);
                fielder->SetParameterFloat(DPlayer::Param::CatcherCatchReadyX, x);
                fielder->SetParameterFloat(DPlayer::Param::CatcherCatchReadyY, y);
                fielder->SetParameter(DPlayer::Param::CatcherCatchType, motion);
                const BallManager* ball = BALL_MANAGER();
                engine::Vector2 zero = ball ? ball->splineZeroPos() : engine::Vector2{};
                // The catch itself is taken from where the ball's path ends up, not from the aim.
                // The catcher can thus set up for one spot and move the glove to another, and the
                // framing values follow from this second spot.
                AIFunc::GetCatcherCatchMotion({zero.x, zero.y, 0}, motion, detail, x, y);
                fielder->SetParameter(DPlayer::Param::CatcherCatchDetailType, detail);
                fielder->SetParameterFloat(DPlayer::Param::CatcherCatchX, x);
                fielder->SetParameterFloat(DPlayer::Param::CatcherCatchY, y);
                float framingX = 0, framingY = 0;
                AIFunc::GetFramingRate(x, y, framingX, framingY);
                fielder->SetParameterFloat(DPlayer::Param::CatcherFramingX, framingX);
                fielder->SetParameterFloat(DPlayer::Param::CatcherFramingY, framingY);
                fielder->SetParameterFloat(DPlayer::Param::CatcherCatchEndMotionSpeed, 1);
                fielder->SetParameterBool(DPlayer::Param::bPitcherThrow, true);
                fielder->SetTrigger(DPlayer::Param::CatcherCatchReadyTrigger);
                break;
            }
            default:
                fielder->ResetTrigger(DPlayer::Param::Idle);
                fielder->SetReady(0, 0, -1, true);
                break;
        }
    }
    // The pitch starts a new clock, and nobody holds the ball from here on. Both are set before
    // the formation event, whose handling may ask for the ball's place.
    curTime = 0;
    SetBallHavePlayer(P::ePP_NONE);
    play = true;
    fieldFormationManager->OnEvent(FE::Pitcher_ThrowMotion_Start);
    // A steal already under way is reported after the start of the pitch, so that it is the later
    // of the two events.
    if (const OffenseManager* offence = Instance::OFFENSE_MANAGER(); offence && offence->isStealScene())
        fieldFormationManager->OnEvent(FE::Runner_Steal);
}

// Starts the catching motion early enough for the glove to meet the ball: the delay is the flight
// time left minus the lead of the motion. With a flight of 0.50, of which 0.10 has passed, and a
// lead of 0.15, the motion starts in 0.25.
void DefenseManager::OnCatcherCatchSetup() {
    DPlayer* catcher = GetDPlayer(P::ePP_C);
    if (!catcher) return;
    float motionTime = AIFunc::GetCatcherCatchMotionTime(catcher->GetParameter("CatcherCatchDetailType"));
    const InfoContainer* info = Instance::INFO_CONTAINER();
    float flightLeft = info ? info->pitchBallReachTime : 0;
    // The ball carries the pitch it was thrown with: time the catch to its arrival.
    if (const BallManager* ball = BALL_MANAGER();
        ball && ball->ballType() == BallType::PitchBall && ball->pitchReachTime() > 0)
        flightLeft = ball->pitchReachTime() - ball->pitchTiming();
    DInvokeManager::Invoke(
        "OnCatcherCatch", [this] { OnCatcherCatch(); }, flightLeft - motionTime);
}

void DefenseManager::OnCatcherCatch() {
    if (DPlayer* catcher = GetDPlayer(P::ePP_C)) catcher->SetTrigger("CatcherCatchTrigger");
    DInvokeManager::Invoke(
        "CatcherCatchFramingStart", [this] { CatcherCatchFramingStart(); }, 0.2f);
    DInvokeManager::Invoke(
        "CatcherCatchFramingEnd", [this] { CatcherCatchFramingEnd(); }, 1.25f);
}

void DefenseManager::CatcherCatchFramingStart() {
    if (DPlayer* catcher = GetDPlayer(P::ePP_C)) catcher->SetParameterFloat("CatcherCatchEndMotionSpeed", 1);
}

void DefenseManager::CatcherCatchFramingEnd() {
    if (DPlayer* catcher = GetDPlayer(P::ePP_C)) catcher->SetParameterFloat("CatcherCatchEndMotionSpeed", 10);
}

// Throws the ball back from the catcher's hand. Param 1 aims 45 degrees toward positive x, 3 the
// same toward negative x, and other values straight along z.
void DefenseManager::OnCatcherReturnBall(int param) {
    DPlayer* catcher = GetDPlayer(P::ePP_C);
    ActorObject* model = catcher ? catcher->model() : nullptr;
    BallManager* ball = BALL_MANAGER();
    if (!model || !model->throwHand || !ball) return;
    float x = param == 1 ? 1.0f : (param == 3 ? -1.0f : 0.0f);
    ball->MakeDirectionalThrowBall(model->throwHand->transform()->position(), {x, 0, 1}, 20, 1.74f);
}

void DefenseManager::OnStrikeOut() {
    // The out count must already include this strikeout: the third out reads 3 here and ends the
    // inning.
    if (const InfoContainer* info = Instance::INFO_CONTAINER(); info && info->outCount > 2)
        fieldFormationManager->OnEvent(FE::Inning_End);
}

// --- contact, steal and hold

void DefenseManager::OnHit() {
    FirstDefenseAfterCatchDone = false;
    if (InfoContainer* info = Instance::INFO_CONTAINER()) info->SetStealOrHoldOrWildPitch(false);
    ballHavePlayer = currentBallAttachPlayer = P::ePP_NONE;
    // The formation and the fielders keep times on the running clock and are given its old value
    // to convert them. This must come before curTime is set to 0, or they would be handed 0
    // instead.
    fieldFormationManager->ReCalcCurTime(curTime);
    if (DPlayer* catcher = GetDPlayer(P::ePP_C)) {
        const InfoContainer* info = Instance::INFO_CONTAINER();
        catcher->SetReady(info ? info->LRValue : 0, info ? info->LHValue : 0, -1, false);
    }
    for (DPlayer* fielder : DefensePlayer) {
        if (!fielder) continue;
        fielder->ReCalcCurTime(curTime);
        // The positions at contact are saved here. OnRewind puts the fielders back on them, so the
        // real play starts from the same places as the planning run.
        fielder->RecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
    }
    curTime = 0;
}

// Treats the pitch as already caught: the clock restarts, the catcher holds the ball, and he has
// no catch delay left. The holder is set before BaseDefense, which looks for the throw from him.
void DefenseManager::OnSteal() {
    if (DPlayer* pitcher = GetDPlayer(P::ePP_P)) pitcher->SetMoundCheckException(false);
    if (InfoContainer* info = Instance::INFO_CONTAINER()) info->SetStealOrHoldOrWildPitch(true);
    fieldFormationManager->ReCalcCurTime(curTime);
    for (DPlayer* fielder : DefensePlayer)
        if (fielder) fielder->ReCalcCurTime(curTime);
    curTime = 0;
    fieldFormationManager->OnEvent(FE::Steal_Defense);
    SetBallHavePlayer(P::ePP_C);
    AttachBall(P::ePP_C, BallAttachType::Glove);
    if (DPlayer* catcher = GetDPlayer(P::ePP_C)) {
        catcher->CatchDelayEndTime = curTime;
        catcher->State = DEFENSE_STATE_TYPE::CatcherCatch;
        actManager->CatchEndAct(catcher, curTime, MBaseType::None, false);
        BaseDefense(MBaseType::None, MBaseType::None);
    }
    SetPlay(true);
}

// Restarts the clock with the pitcher as holder. He must be the holder before the formation event,
// because BallPos gives the mound in a hold only when the pitcher has the ball.
void DefenseManager::OnHold_Event() {
    DPlayer* pitcher = GetDPlayer(P::ePP_P);
    if (pitcher) pitcher->SetMoundCheckException(false);
    if (InfoContainer* info = Instance::INFO_CONTAINER()) info->SetStealOrHoldOrWildPitch(true);
    curTime = 0;
    SetBallHavePlayer(P::ePP_P);
    if (pitcher) pitcher->State = DEFENSE_STATE_TYPE::PitcherHold;
    fieldFormationManager->OnEvent(FE::Pitcher_Hold);
    SetPlay(true);
}

// --- runners, shift and buttons

void DefenseManager::OnRunnerRun(MBaseType targetBase) {
    if (targetBase == MBaseType::Base1) {
        // A run to first base counts only for a runner returning there. Other runs to first, such
        // as one with no runner found, raise no event here.
        const RunnerAI* runner = AIFunc::GetBaseAheadRunner(MBaseType::Base1, false);
        if (!runner || runner->runState != runDirection::Return1B) return;
    }
    fieldFormationManager->SetRunnerParameterBase(targetBase);
    fieldFormationManager->OnEvent(FE::Runner_Start_To_Base);
}

void DefenseManager::OnRunnerArrive(MBaseType arriveBase) {
    fieldFormationManager->SetRunnerParameterBase(arriveBase);
    fieldFormationManager->OnEvent(FE::Runner_Reach_Base);
}

// An unknown formation leaves the present one and its ID in place, because the old formation is
// reset only after the data is found.
void DefenseManager::SetFormationShift(int formationGroupTID, bool bHomerunFormation) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const FormationData* data =
        DefenseFormationTBL::GetFormationData_ByGroupTID(info ? info->stadiumTID : 0, formationGroupTID);
    if (!data) return;
    CurrentFormationID = formationGroupTID;
    fieldFormationManager->Reset(false);
    fieldFormationManager->OnFormationShift(*data, bHomerunFormation, Instance::GetRunner(P::ePP_RUNNER_1B),
                                            Instance::GetRunner(P::ePP_RUNNER_3B));
}

void DefenseManager::ReserveDefensePacket(EventDefenderThrow packet) {
    reservePlay.emplace_back(packet.throwPlayerRole, packet);
}

void DefenseManager::ReserveDefensePacket(EventDefenderRunToBase packet) {
    reservePlay.emplace_back(packet.playerRole, packet);
}

// Packets wait here until the fielder they name has the ball. One call plays at most one entry,
// the first open one for the holder; a second entry for the same fielder waits for his next catch.
// Played entries stay in the list with their mark.
void DefenseManager::PlayReserve() {
    for (DPlayReserveInfo& reserve : reservePlay) {
        if (reserve.playDone || reserve.role != ballHavePlayer) continue;
        // Marked first: the replay runs through the setter, which must not meet this entry again.
        reserve.playDone = true;
        if (reserve.type == DEFENSE_PLAY_RESERVE_TYPE::Runtobase)
            MPlaySetter::OnDefenderRunToBase(reserve.runtobasePacket);
        else if (reserve.type == DEFENSE_PLAY_RESERVE_TYPE::Throw)
            MPlaySetter::OnDefenderThrow(reserve.throwPacket);
        return;
    }
}

void DefenseManager::OnBaseButton(MBaseType Base) {
    if (userControlManager->OnBaseButton(Base)) BaseDefense(Base, MBaseType::None);
}

// --- the play chain: from the batted ball to the base decision

namespace {

// For these results no fielder gets a catch: the setup skips the planning and the rewind stops
// after the formation.
bool IsNoCatchResult(HitResult result) {
    return result == HitResult::Foul || result == HitResult::BuntOut || result == HitResult::Homerun;
}

bool IsFlyCatch(DEFENSE_HIT_CATCH_TYPE type) {
    return type == DEFENSE_HIT_CATCH_TYPE::Fly_Easy || type == DEFENSE_HIT_CATCH_TYPE::Fly_Hard ||
           type == DEFENSE_HIT_CATCH_TYPE::Fly_Diving || type == DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive;
}

int OutCount() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->outCount : 0;
}

void Report(AI_REPORT report, E_PLAYER_POSITION position, MBaseType base) {
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
        callbacks->OnJudgeReport(report, position, base);
}

// Relies on the order of the enum from Base1 to BaseH. It is asked before a base catch or tag is
// reported, so that a throw to a relay man reports no base.
bool IsBase(MBaseType base) { return base >= MBaseType::Base1 && base <= MBaseType::BaseH; }

bool OptionFlag(Option::Flag flag) {
    const Option* option = Instance::OPTION();
    return option && option->GetFlag(flag);
}

}  // namespace

// Plans the catch and settles the hit result before the play is really run. The catch is first
// acted out without decisions, and OnRewind then goes back to contact and runs it for real from
// the same plan.
void DefenseManager::OnHitDefenseSetup() {
    InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return;
    // When both sides are replayed, nothing is planned here and the result in the info is kept.
    if (info->DefenseControlType == MControlType::Replay_Playing &&
        info->OffenseControlType == MControlType::Replay_Playing)
        return;
    if (IsNoCatchResult(info->hitResult)) {
        info->SetHitBallCatchType(info->hitResult == HitResult::Homerun ? HITBALL_CATCH_TYPE::HomeRun
                                                                        : HITBALL_CATCH_TYPE::None);
        fieldFormationManager->OnEvent(FE::Batter_Hit);
        return;
    }
    if (const BallPhysics* ball = Ball()) hitCatchManager->OnHit(*ball);
    info->SetHitBallCatchType(AIFunc::Decide_Hit_Catch_Type());
    DPlayer* catcher = hitCatchManager->CatchPlayer();
    // Without a fielder for the ball only the formation reacts to the hit.
    if (!hitCatchManager->SetupDone || !catcher) {
        fieldFormationManager->OnEvent(FE::Batter_Hit);
        return;
    }
    // A double is kept only when the planned catch point does not pass IsFloor, and the plan is
    // then dropped. If it does pass, the fielder gets to the ball, so the result becomes an
    // ordinary ground ball and the setup goes on.
    if (info->hitResult == HitResult::GroundDouble) {
        if (!Utility::IsFloor(hitCatchManager->CatchPos())) {
            hitCatchManager->Reset();
            fieldFormationManager->OnEvent(FE::Batter_Hit);
            return;
        }
        info->SetHitResult(HitResult::GroundBall);
    }
    // The time he will have the ball is stored before ExpectTime is asked to work out the bases
    // from him.
    catcher->BallHaveTime = hitCatchManager->Time();
    OnHitActionStart(false);
    fieldFormationManager->OnEvent(FE::Batter_Hit);
    ExpectTime(catcher);
    if (hitCatchManager->Info->IsFly) info->SetHitResult(HitResult::FlyOut);
    info->SetHitCatchPlayer(catcher->DefenseRole());
    if (catcher->DefenseRole() == P::ePP_C)
        if (EventManager* events = Instance::EVENT_MANAGER())
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set, 1);
}

// Sends the fielder to the ball on a clock restarted at 0. With false, the catch only looks like
// one; with true, the calls that lead to the base decision are scheduled.
void DefenseManager::OnHitActionStart(bool InvokeCatchFunction) {
    DPlayer* catcher = hitCatchManager->CatchPlayer();
    if (!catcher) return;
    curTime = 0;
    hitCatchManager->MoveEndTime =
        actManager->CatchAct(catcher, curTime, Ball(), hitCatchManager->GetCatchInfo());
    catcher->State = DEFENSE_STATE_TYPE::HitCatch;
    const float catchTime = hitCatchManager->Time();
    if (!InvokeCatchFunction) {
        DInvokeManager::Invoke(
            "OnTempCatch", [this] { OnBeforeRewindCatch(); }, catchTime - curTime);
        return;
    }
    DInvokeManager::Invoke(
        "OnHitCatch", [this] { OnHitCatch(); }, catchTime - curTime);
    // A catch without a motion row has no delay of its own: the play is decided at the catch.
    const float delayEnd = std::max(catcher->CatchDelayEndTime, catchTime);
    DInvokeManager::Invoke(
        "OnHitCatchEnd", [this] { OnHitCatchEnd(); }, delayEnd - curTime);
    // The three calls are independent moments. For example, with the move ending at 1.7, the catch
    // at 2.0 and its delay at 2.4, the formation hears of the arrival first, then the ball is
    // taken, then the base decision follows.
    DInvokeManager::Invoke(
        "OnCatchMoveDone", [this] { OnCatchMoveDone(); }, hitCatchManager->MoveEndTime - curTime);
}

// The catch of the planning run only puts the ball in the glove and ends the motion. It names no
// holder and asks for no decision, so nothing of it has to be undone in the play state.
void DefenseManager::OnBeforeRewindCatch() {
    DPlayer* catcher = hitCatchManager->CatchPlayer();
    if (!catcher) return;
    AttachBall(catcher->DefenseRole(), BallAttachType::Glove);
    catcher->SetParameter("CatchEndType", 0);
    if (!hitCatchManager->IsToEndMotion()) actManager->HitCatchEndAct(catcher, curTime);
}

// Takes the play back to the moment of contact. The throws, runs and scheduled calls of the
// planning run are cleared, but the planned hit catch is kept and only loses its done mark,
// because OnHitActionStart needs it below.
void DefenseManager::OnRewind(DEFENSE_REWIND_TIMING timing) {
    if (timing != DEFENSE_REWIND_TIMING::Timing_Ball_Hit) return;
    curTime = 0;
    throwManager->Reset();
    throwCatchManager->Reset();
    runToBaseManager->Reset();
    timeExpectManager->Reset();
    userControlManager->ReservedBase = MBaseType::None;
    fieldFormationManager->Reset(false);
    loseBallCatchManager->Reset();
    hitCatchManager->PlayDone = false;
    DInvokeManager::Reset();
    const bool noRewind = OptionFlag(Option::Flag::Disable_HitRewind);
    const InfoContainer* info = Instance::INFO_CONTAINER();
    for (DPlayer* fielder : DefensePlayer)
        if (fielder) fielder->ClearNotStartAct(D_ACT_TYPE::None, -1);
    for (DPlayer* fielder : DefensePlayer) {
        if (!fielder) continue;
        const bool pitcher = fielder->DefenseRole() == P::ePP_P;
        // With the rewind disabled the pitcher is left as he is, so his motion after the pitch is
        // not cut. The other fielders are still put on their recorded places.
        if (pitcher && noRewind) continue;
        if (pitcher) {
            if (Actor* actor = fielder->GetActor(); actor && actor->actorAnim)
                actor->actorAnim->ForcePlayAnimation("DEFENDER.DEFENSE.READY.Infielder_Defense_Wait1", 0, 0);
        } else {
            fielder->SetReady(info ? info->LRValue : 0, info ? info->LHValue : 0, -1, true);
        }
        fielder->SetPosition_Force(fielder->GetRecordPosition(timing));
        fielder->SetRotation(fielder->GetRecordRotation(timing));
        // The pitcher gets here only when the rewind is enabled, so the flag is true for him. For
        // the others it is true just in that case as well.
        fielder->SetParameterBool(DPlayer::Param::PRewind, pitcher || !noRewind);
    }
    // The formation places everyone at time 0 first. The catching fielder gets his own action
    // afterwards, so that it comes on top of the formation.
    fieldFormationManager->OnEvent(FE::Batter_Hit_Rewind);
    fieldFormationManager->Update(curTime, nullptr);
    DInvokeManager::Invoke(
        "OnHitExpectDone", [this] { OnHitExpectDone(); }, 1);
    const HitResult result = info ? info->hitResult : HitResult::None;
    // A double that is still a double at this point has no catch plan: OnHitDefenseSetup would
    // have turned it into a ground ball otherwise.
    if (IsNoCatchResult(result) || result == HitResult::GroundDouble) return;
    OnHitActionStart(true);
    ExpectTime(hitCatchManager->CatchPlayer());
}

// Takes the ball and lets waiting packets run. The holder is set before PlayReserve, which
// compares its entries with him, and the base decision comes last, once catch, runners and
// formation are up to date.
void DefenseManager::OnHitCatch() {
    DPlayer* catcher = hitCatchManager->CatchPlayer();
    if (!catcher || !catcher->model()) return;
    const P role = catcher->DefenseRole();
    catcher->StopHeadLookAt();
    SetBallHavePlayer(role);
    PlayReserve();
    AttachBall(role, BallAttachType::Glove);
    if (IsFlyCatch(hitCatchManager->CatchType())) Report(AI_REPORT::eAR_FLY_CATCH, role, MBaseType::None);
    catcher->SetParameter("CatchEndType", 0);
    const bool toEnd = hitCatchManager->IsToEndMotion();
    if (!toEnd && OutCount() <= 2) actManager->HitCatchEndAct(catcher, curTime);
    // A motion that plays to its end means no throw follows from this catch. The first defence
    // counts as done at once, and the ball is tossed around after the default delay.
    if (toEnd) {
        FirstDefenseAfterCatchDone = true;
        Play_Rounding(catcher, curTime + DDefine::Default_Rounding_Start_Delay);
    }
    if (OffenseManager* offence = Instance::OFFENSE_MANAGER()) offence->OnCatchRunnerState(true);
    fieldFormationManager->OnEvent(OutCount() > 2 ? FE::Inning_End : FE::Hit_Ball_Catch);
    BaseDefenseBeforeCatchDelay();
}

void DefenseManager::OnHitCatchEnd() {
    hitCatchManager->PlayDone = true;
    // If a throw was set up during the catch delay, for example from a waiting packet, it stands
    // and no second decision is made.
    if (!throwManager->SetupDone) BaseDefense(MBaseType::None, MBaseType::None);
}

void DefenseManager::OnCatchMoveDone() {
    fieldFormationManager->OnEvent(FE::Hit_Ball_Catcher_Arrive_Position);
}

void DefenseManager::OnHitExpectDone() { fieldFormationManager->OnEvent(FE::Hit_Ball_Expect_Done); }

void DefenseManager::OnHomeRun() {
    SetFormationShift(
        static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::HomeRun_Formation_ID)), true);
    for (DPlayer* fielder : DefensePlayer) {
        if (!fielder) continue;
        fielder->Reset(true);
        fielder->SetTrigger("Idle");
    }
}

// Lets a throw start at the catch instead of after its delay. It goes ahead only for an option of
// type Throw that has CancelDelay; otherwise OnHitCatchEnd decides later.
void DefenseManager::BaseDefenseBeforeCatchDelay() {
    ExpectTime(GetDPlayer(ballHavePlayer));
    if (!IsMyClientControl()) return;
    if ((Utility::IsEnableTurnEnd() && FirstDefenseAfterCatchDone) || OutCount() > 2 ||
        Pending(throwManager->SetupDone, throwManager->PlayDone) ||
        Pending(runToBaseManager->SetupDone, runToBaseManager->PlayDone) ||
        throwCatchManager->Info.isRounding)
        return;
    DBaseDefenseTimeInfo* S =
        timeExpectManager->SelectBestDefense_Situation(IsPlayerControl(), MBaseType::None);
    if (IsPlayerControl()) {
        if (userControlManager->ReservedBase == MBaseType::None) return;
        // Under player control the best option gives way to the base the user reserved. Without a
        // reserved base nothing starts early.
        S = timeExpectManager->GetExpectDefense(userControlManager->ReservedBase);
    }
    if (!S || S->Type != DEFENSE_STATE_TYPE::Throw || !S->CancelDelay) return;
    // The press is used up, and the removed call's job of marking the catch as done is done here.
    // The order matters: the catch must be closed before the throw takes over.
    userControlManager->ReservedBase = MBaseType::None;
    hitCatchManager->PlayDone = true;
    DInvokeManager::RemoveInvoke("OnHitCatchEnd");
    Play_Throw(S);
}
// Throws from the hold to a base. Play_Throw is not used because the runner's reaction is tied to
// the release.
void DefenseManager::OnHold_Throw(MBaseType Base) {
    timeExpectManager->ExpectTime_Simple(GetDPlayer(ballHavePlayer));
    DBaseDefenseTimeInfo* S = timeExpectManager->GetExpectDefense(Base);
    throwManager->Setup(S, curTime, true);
    InfoContainer* info = Instance::INFO_CONTAINER();
    if (info) info->HoldBase = Base;
    if (!throwManager->SetupDone) return;
    const DThrowInfo& throwInfo = throwManager->Info;
    // The option is corrected with the times of the real throw before the catch is set up from it,
    // so that receiver and ball agree.
    S->SetReachTime(throwInfo.RealReachTime);
    S->ReCalcBallStartTime(throwInfo.BallStartTime);
    actManager->ThrowAct(&throwInfo);
    // One delay serves the release, the info and the start of the runner. With the clock at 0 and
    // a release at 0.6, ball and runner both go at 0.6.
    const float releaseDelay = throwInfo.BallStartTime - curTime;
    if (info) info->RunnerHoldDelay = releaseDelay;
    DInvokeManager::Invoke(
        "OnThrowBallStart", [this] { OnThrowBallStart(); }, releaseDelay);
    InvokedThrowStartTIme = throwInfo.BallStartTime;
    engine::Log::Output("송구 모션 시작 시간 {0}, 송구 시작 시간 {1}, 현재 시간 {2}", throwInfo.Time,
                        throwInfo.BallStartTime, curTime);
    throwCatchManager->Setup(S, curTime, true, false, true, false);
    if (throwCatchManager->SetupDone) {
        AIFunc::OnHold_RunnerSet();
        DInvokeManager::Invoke("OnHold_RunnerRun", AIFunc::OnHold_RunnerRun, releaseDelay);
    }
    fieldFormationManager->OnEvent(FE::Throw_Decision);
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
        callbacks->OnSend_N_MATCH_DEFENDER_THROW(throwManager->Info, throwCatchManager->Info);
}

// Turns the pitch into a loose ball with the stored start, angles and power, so the catcher can be
// sent along its path like any fielder to a hit. With nobody on base he only gets ready again.
void DefenseManager::OnWildPitch() {
    InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return;
    info->SetStealOrHoldOrWildPitch(true);
    SetBallHavePlayer(P::ePP_NONE);
    if (BallManager* ball = BALL_MANAGER()) {
        ball->OnHit(info->wildPitchStartPos);
        ball->MakeHitBall(info->wildPitchStartPos, info->wildPitchLHDegeree, info->wildPitchLRDegeree,
                          info->wildPitchPower, false, 0, 0);
    }
    DPlayer* catcher = GetDPlayer(P::ePP_C);
    if (!catcher) return;
    if (AIFunc::GetRunnerCount(RunnerCountType::normal) == 0) {
        catcher->SetReady(0, 0, -1, false);
        return;
    }
    ChaseLooseBall(catcher);
    info->SetHitBallCatchType(HITBALL_CATCH_TYPE::WildPitch);
    fieldFormationManager->OnEvent(FE::Wild_Pitch);
    ExpectTime(catcher);
}

// Serves both a wild pitch and a missed throw: the call name is the same for the two. If no catch
// can be planned, nothing is scheduled.
void DefenseManager::ChaseLooseBall(DPlayer* fielder) {
    loseBallCatchManager->Setup(fielder, Ball());
    if (!loseBallCatchManager->SetupDone) return;
    actManager->CatchAct(fielder, curTime, Ball(), &loseBallCatchManager->Info);
    fielder->State = DEFENSE_STATE_TYPE::LoseBallCatch;
    DInvokeManager::Invoke(
        "OnWildPitchCatch", [this] { OnWildPitchCatch(); }, loseBallCatchManager->Time() - curTime);
}

void DefenseManager::OnWildPitchCatch() {
    FirstDefenseAfterCatchDone = false;
    DPlayer* catcher = loseBallCatchManager->CatchPlayer();
    if (!catcher || !catcher->model()) return;
    const P role = catcher->DefenseRole();
    catcher->StopHeadLookAt();
    SetBallHavePlayer(role);
    AttachBall(role, BallAttachType::Glove);
    actManager->CatchEndAct(catcher, curTime, MBaseType::None, false);
    // The chase is closed before the decision, so that it no longer holds the turn open.
    // FirstDefenseAfterCatchDone was cleared above, since a new first defence starts with this
    // ball.
    loseBallCatchManager->PlayDone = true;
    BaseDefense(MBaseType::None, MBaseType::None);
    if (OffenseManager* offence = Instance::OFFENSE_MANAGER()) offence->OnCatchRunnerState(true);
}

// --- runs to a base and tags

void DefenseManager::RunToBase_Action() {
    if (!runToBaseManager->SetupDone) return;
    const DRunToBaseInfo& run = runToBaseManager->Info;
    actManager->RunToBaseAct(&run);
    // The arrival and the next decision are two calls. With an arrival at 3.0 and the clock at 1.8
    // they come after 1.2 and 1.6, which gives the out time to be counted before the next target
    // is chosen.
    DInvokeManager::Invoke(
        "OnBaseReach", [this] { OnBaseReach(); }, run.Time - curTime);
    DInvokeManager::Invoke(
        "OnBaseReachNextDefense", [this] { OnBaseReachNextDefense(); }, run.Time - curTime + 0.4f);
}

void DefenseManager::OnBaseReach() {
    DPlayer* runner = runToBaseManager->SetupDone ? runToBaseManager->Player() : nullptr;
    if (!runner) return;
    FirstDefenseAfterCatchDone = true;
    const MBaseType base = runToBaseManager->Base();
    if (IsBase(base)) Report(AI_REPORT::eAR_DEFENDER_BASE_CATCH, runner->DefenseRole(), base);
    runner->State = DEFENSE_STATE_TYPE::HaveBall;
    actManager->CatchEndAct(runner, curTime, base, false);
    // Must be set before OnBaseReachNextDefense runs: BaseDefense returns at once while a run is
    // pending.
    runToBaseManager->PlayDone = true;
    if (OutCount() > 2) fieldFormationManager->OnEvent(FE::Inning_End);
}

// The base just covered is passed on, so that the choice of the next defence knows where the ball
// has arrived.
void DefenseManager::OnBaseReachNextDefense() { BaseDefense(MBaseType::None, runToBaseManager->Base()); }

// Times the tag to the runner's arrival: his time to the base less the tag's delay and hand
// movement. If he needs 1.2 and the tag 0.4, it starts in 0.8 and he is out. If he needs only 0.3,
// the result is -0.1: the tag starts now and he is not out. Exactly 0 counts as too late.
void DefenseManager::OnReadyTag() {
    RunnerAI* runner = tagManager->TargetRunner();
    if (!Pending(tagManager->SetupDone, tagManager->PlayDone) || !runner) return;
    const float speed = AIFunc::CalcRunnerSpeed(runner, true, -1);
    const float t = Utility::CalcDistance_ReachTime(runner->GetPosition(),
                                                    Utility::GetBasePos(tagManager->Base()), speed) -
                    (TagMotionDelay() + DDefine::Tag_Hand_Reach_Time);
    tagManager->SetTagOut(t > 0);
    if (t > 0) {
        tagManager->Info.Time = curTime + t;
        DInvokeManager::Invoke(
            "OnTagAction", [this] { OnTagAction(); }, t);
        return;
    }
    tagManager->Info.Time = curTime;
    OnTagAction();
}

void DefenseManager::OnTagAction() {
    actManager->TagAct(&tagManager->Info);
    // From here on the tag can no longer be called off by DUpdate, which watches only a pending
    // one. The result follows in OnBaseTag after the motion's delay.
    tagManager->PlayDone = true;
    DInvokeManager::Invoke(
        "OnBaseTag", [this] { OnBaseTag(); }, TagMotionDelay());
}

void DefenseManager::OnBaseTag() {
    if (!IsMyClientControl()) return;
    SendTag(BASE_TAG_TYPE::Base_Tag_Action);
    const MBaseType base = tagManager->Base();
    if (const RunnerAI* runner = tagManager->TargetRunner(); runner && IsBase(base))
        Report(AI_REPORT::eAR_DEFENDER_BASE_TAG, runner->playerRole(), base);
    if (OutCount() > 2) {
        fieldFormationManager->OnEvent(FE::Inning_End);
        return;
    }
    DPlayer* holder = GetDPlayer(ballHavePlayer);
    if (!holder) return;
    holder->State = DEFENSE_STATE_TYPE::HaveBall;
    // The next defence is asked for first. Rounding starts only when no runner that counts is left
    // alive.
    BaseDefense(MBaseType::None, MBaseType::None);
    // After a steal, a hold or a wild pitch the batter is not in the play.
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool runnersOnly = info && info->StealOrHoldOrWildPitch;
    if (AIFunc::GetRunnerCount(runnersOnly ? RunnerCountType::alive
                                           : RunnerCountType::alive_include_batter) == 0)
        Play_Rounding(holder, curTime + DDefine::Default_Rounding_Start_Delay);
}

// Calls the tag off and frees the fielder. With true the caller goes on to the user's choice
// itself, so no decision is asked for here; with false one must follow or the holder would stand
// still.
void DefenseManager::CancelTag(bool bControl) {
    DInvokeManager::RemoveInvoke("OnTagAction");
    if (!IsMyClientControl()) return;
    SendTag(BASE_TAG_TYPE::Base_Tag_Cancel);
    tagManager->PlayDone = true;
    // Only the fielder who was making the tag is released. His delay ends now, so the next action
    // can start without waiting.
    if (DPlayer* holder = GetDPlayer(ballHavePlayer); holder && holder == tagManager->Player()) {
        holder->State = DEFENSE_STATE_TYPE::HaveBall;
        holder->CatchDelayEndTime = curTime;
        holder->SetParameter("CatchEndType", 3);
        actManager->CatchEndAct(holder, curTime, MBaseType::None, false);
    }
    if (!bControl) BaseDefense(MBaseType::None, MBaseType::None);
}

// Without a motion the delay is 0. OnReadyTag subtracts the same value that OnTagAction later
// waits, so both must use this function.
float DefenseManager::TagMotionDelay() const {
    return tagManager->Info.motionInfo ? tagManager->Info.motionInfo->DelayTime : 0;
}

void DefenseManager::SendTag(BASE_TAG_TYPE type) const {
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
        callbacks->OnSend_N_MATCH_TAG(tagManager->Info, type);
}
// Chooses what the holder does next. UserControl is the base pressed, or None when the game itself
// asks; arriveBase is the base the ball has just reached. Each finished step comes back here, so
// the early returns decide whether the play goes on.
void DefenseManager::BaseDefense(MBaseType UserControl, MBaseType arriveBase) {
    DPlayer* holder = GetDPlayer(ballHavePlayer);
    ExpectTime(holder);
    if (!IsMyClientControl()) return;
    // Once the turn may end, requests without a press stop here. The first press after that opens
    // the extra throw, and the flag keeps this test from stopping it later.
    if (Utility::IsEnableTurnEnd() && FirstDefenseAfterCatchDone && !EndSituationOneMoreThrow) {
        if (UserControl == MBaseType::None) return;
        // The play could end, but the user gets one more throw.
        EndSituationOneMoreThrow = true;
    }
    // A throw or a run under way is finished first. It asks again when it is done.
    if (OutCount() > 2 || Pending(throwManager->SetupDone, throwManager->PlayDone) ||
        Pending(runToBaseManager->SetupDone, runToBaseManager->PlayDone))
        return;
    bool cancelRounding = false;
    // A toss around can be broken off only by the user's extra throw, and only while the ball has
    // not left the hand. After the release it runs on.
    if (throwCatchManager->Info.isRounding) {
        if (UserControl == MBaseType::None || !EndSituationOneMoreThrow ||
            !DInvokeManager::IsInvoking(throwBallStart))
            return;
        cancelRounding = true;
    }
    if (UserControl != MBaseType::None && EndSituationOneMoreThrow) {
        DBaseDefenseTimeInfo* S = timeExpectManager->GetExpectDefense(UserControl);
        if (!S || S->Type != DEFENSE_STATE_TYPE::Throw || !S->Player) return;
        if (UserControl == MBaseType::Relay || !S->Player->isInfielder()) return;
        // The rounding is cancelled after the tests above, so a press that is refused leaves it
        // running.
        if (cancelRounding) Cancel_Rounding();
        Play_Throw(S);
        return;
    }
    // The situation is judged before the user's base is looked at, because a tag that can be made
    // comes first. If its setup fails, the option is dropped and the rest decides without it.
    DBaseDefenseTimeInfo* S = timeExpectManager->SelectBestDefense_Situation(IsPlayerControl(), arriveBase);
    if (S && S->Type == DEFENSE_STATE_TYPE::Tag) {
        if (BaseTagDefense(S)) return;
        S = nullptr;
    }
    if (IsPlayerControl() && UserControl == MBaseType::None) {
        // The reserved base is taken and cleared in one go, so that one press leads to one action.
        UserControl = userControlManager->ReservedBase;
        userControlManager->ReservedBase = MBaseType::None;
        if (UserControl == MBaseType::None) {
            // The user decides.
            if (holder) holder->State = DEFENSE_STATE_TYPE::HaveBall;
            return;
        }
    }
    if (UserControl != MBaseType::None) {
        // A relay is for balls in the outfield: an infielder holding the ball ignores the press.
        if (UserControl == MBaseType::Relay && holder && holder->isInfielder()) return;
        S = timeExpectManager->GetExpectDefense(UserControl);
        if (Pending(tagManager->SetupDone, tagManager->PlayDone)) {
            // A tag at the base that was pressed already does what the user wants and goes on. A
            // press for another base calls it off, with true, because this function starts the new
            // action itself.
            if (tagManager->Base() == UserControl) return;
            CancelTag(true);
        }
    }
    // With nothing worth doing the holder waits with the ball. The idle manager set up here makes
    // DUpdate ask again later.
    if (!S) {
        if (holder) {
            holder->State = DEFENSE_STATE_TYPE::HaveBall;
            catchIdleManager->Setup(holder);
        }
        return;
    }
    switch (S->Type) {
        case DEFENSE_STATE_TYPE::Throw:
        case DEFENSE_STATE_TYPE::ThrowToRelay:
            Play_Throw(S);
            break;
        case DEFENSE_STATE_TYPE::RunToBase:
            runToBaseManager->Setup(S, curTime);
            RunToBase_Action();
            fieldFormationManager->OnEvent(FE::Defender_Run_To_Base);
            if (runToBaseManager->SetupDone)
                if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
                    callbacks->OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(runToBaseManager->Info);
            break;
        default:
            break;
    }
}

// Returns true only when the tag motion has really started; on false the caller must treat the
// option as unused. After the cast motion OnReadyTag decides when the hand goes down.
bool DefenseManager::BaseTagDefense(DBaseDefenseTimeInfo* S) {
    if (!tagManager->Setup(S, curTime)) return false;
    const BallManager* ball = BALL_MANAGER();
    // The height is kept in hundredths: a ball at 1.2 gives 120. It is filled in before SetDetail
    // and before the info is sent out.
    tagManager->Info.Height = (ball ? ball->GetBallPos().y : 0) * 100;
    tagManager->SetDetail();
    if (!IsMyClientControl()) return false;
    SendTag(BASE_TAG_TYPE::Base_Tag_Cast);
    actManager->TagCastAct(&tagManager->Info);
    DInvokeManager::Invoke(
        "OnReadyTag", [this] { OnReadyTag(); },
        tagManager->Info.motionInfo ? tagManager->Info.motionInfo->MotionTime : 0);
    AIFunc::SetRunnerReachMotion(S->Base);
    return true;
}

namespace {

// Whether the play ends with this catch: no runner is left alive, or the only one is heading to
// the base (and, with needForce, forced there).
bool OnlyRunnerHeadingTo(MBaseType base, bool needForce) {
    const int alive = AIFunc::GetRunnerCount(RunnerCountType::alive_include_batter);
    if (alive == 0) return true;
    // With two or more runners alive the play goes on whatever happens at this base. With one, he
    // must be the runner heading there and neither out nor home.
    if (alive != 1) return false;
    const OffenseManager* offence = Instance::OFFENSE_MANAGER();
    const RunnerAI* runner = offence ? offence->GetRunnerAIAheadToBase(base) : nullptr;
    return runner && !runner->isOut && !runner->isScore && (!needForce || runner->isForce);
}

}  // namespace

// Starts a throw to a base or a relay man. The throw is set up first, its real times go back into
// S, and the receiver is then set up from S; in another order he would wait for the estimated time
// instead of the real one.
void DefenseManager::Play_Throw(DBaseDefenseTimeInfo* S) {
    if (!S) return;
    const MBaseType B = S->Base;
    // Uses the order of the enum: bases lie below Relay. A relay throw therefore aims at a fielder
    // and not at a bag.
    const bool onBase = B < MBaseType::Relay;
    throwManager->Setup(S, curTime, onBase);
    if (!throwManager->SetupDone) return;
    const DThrowInfo& info = throwManager->Info;
    S->SetReachTime(info.RealReachTime);
    S->ReCalcBallStartTime(info.BallStartTime);
    Throw_Action();
    throwCatchManager->Setup(S, curTime, onBase, S->ThrowWide, OnlyRunnerHeadingTo(S->Base, false),
                             info.Toss);
    fieldFormationManager->OnEvent(FE::Throw_Decision);
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
        callbacks->OnSend_N_MATCH_DEFENDER_THROW(throwManager->Info, throwCatchManager->Info);
}

// Shared by normal throws and rounding. The ball goes to the hand when the motion starts and
// leaves it at BallStartTime. That time is also kept so that DUpdate can release a throw whose
// call comes late.
void DefenseManager::Throw_Action() {
    if (!throwManager->SetupDone) return;
    const DThrowInfo& info = throwManager->Info;
    actManager->ThrowAct(&info);
    DInvokeManager::Invoke(
        "OnThrowMotionStart", [this] { OnThrowMotionStart(); }, info.Time - curTime);
    DInvokeManager::Invoke(
        "OnThrowBallStart", [this] { OnThrowBallStart(); }, info.BallStartTime - curTime);
    InvokedThrowStartTIme = info.BallStartTime;
}

void DefenseManager::OnThrowMotionStart() {
    if (Pending(throwManager->SetupDone, throwManager->PlayDone) && throwManager->Info.Player)
        AttachBall(throwManager->Info.Player->DefenseRole(), BallAttachType::Hand);
}

// Launches the ball and fixes the moment of the catch from its real flight. Until here the
// receiver had an estimate; now his height, motion and time are set from the path. At the end
// nobody holds the ball and the throw is done.
void DefenseManager::OnThrowBallStart() {
    BallManager* ballManager = BALL_MANAGER();
    BallPhysics* ball = Ball();
    if (!ballManager || !ball || !throwManager->SetupDone) return;
    DThrowInfo& info = throwManager->Info;
    DThrowCatchInfo& catchInfo = throwCatchManager->Info;
    const engine::Vector3 hand = info.Player ? info.Player->ThrowHandPos() : ballManager->GetBallPos();
    // The planned arrival is kept: with an arrival at 2.5 and the release at 1.6, the ball gets
    // 0.9 to fly.
    const float remain = catchInfo.ReachTime - curTime;
    // Tosses, rounding throws and catches on the run use an even speed at waist height. The same
    // choice is passed on negated as the last argument of MakeThrowBall.
    const bool evenSpeed = info.isRounding || info.Toss || catchInfo.RunCatch;
    if (evenSpeed) {
        throwManager->CalcDetailEvenSpeed(remain, hand, info.TargetPos,
                                          DDefine::Waist_Hight_Catch_Height / 100);
    } else {
        // A receiver still on his way to the bag is thrown to where he will stand.
        if (info.OnBaseCatch && catchInfo.Player)
            if (const DFieldFormationBehaviour* behaviour =
                    fieldFormationManager->GetFormationBehaviour(catchInfo.Player);
                behaviour && (behaviour->actionType == FIELD_FORMATION_BEHAVIOUR::Approching_Base ||
                              behaviour->actionType == FIELD_FORMATION_BEHAVIOUR::Base_Ready_Throw ||
                              behaviour->actionType == FIELD_FORMATION_BEHAVIOUR::Base_Hold_Ready))
                info.TargetPos = behaviour->endPos;
        throwManager->CalcDetail(remain, hand, -1, -1);
    }
    const engine::Vector3 V = info.TargetPos - hand;
    ballManager->MakeThrowBall(hand, Ground(V).normalized(), info.LHAngle,
                               info.Speed * BallPhysicsUtil::cfBallMass, !evenSpeed);
    // The ball is caught an arm's length before it reaches the target.
    const float T = FlightTimeTo(Ground(V).magnitude() - DDefine::ArmStretchLength);
    const engine::Vector3 catchPoint = ball->GetPosition(T);
    if (catchInfo.catchMiss) {
        // A missed or wide ball is not caught on the bag. Clearing the flag keeps OnThrowCatch
        // from reporting a base catch.
        catchInfo.OnBaseCatch = false;
        DInvokeManager::Invoke(
            "OnThrowCatchMiss", [this] { OnThrowCatchMiss(); }, T);
    } else {
        DInvokeManager::Invoke(
            "OnThrowCatch", [this] { OnThrowCatch(); }, T);
    }
    catchInfo.throwWide = info.throwWide;
    if (catchInfo.throwWide) catchInfo.OnBaseCatch = false;
    // A running catch keeps the motion it was set up with. For the others the motion is chosen
    // now, because the height of the ball at the glove is known only from this path.
    if (!catchInfo.RunCatch) {
        catchInfo.Height = catchPoint.y * 100;
        throwCatchManager->SelectMotion();
        throwCatchManager->SetupMotion();
    }
    // T counts from the release, the action time from the start of the clock: 0.8 of flight at 1.6
    // gives 2.4.
    throwCatchManager->SetActionTime(T + curTime);
    if (throwCatchManager->SetupDone) {
        actManager->ThrowCatchAct(&catchInfo, catchPoint);
        // A motion that holds the glove off the target moves the ball's path onto it. This needs
        // the chosen motion, so it comes after SelectMotion, and a miss needs no such correction.
        if (!catchInfo.catchMiss) AdjustThrowCatchPosition(hand, V, remain);
    }
    throwManager->PlayDone = true;
    SetBallHavePlayer(P::ePP_NONE);
    AIFunc::SetRunnerReachMotion(catchInfo.TargetBase);
    fieldFormationManager->OnEvent(FE::Throw_Ball_Start);
    DInvokeManager::Invoke(
        "OnAfterThrow", [this] { OnAfterThrow(); }, 1);
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
        callbacks->OnSetCamTarget(ballManager->ballObject());
}

// A target within arm's reach gives a distance of 0 or less and so a time of 0: the ball is caught
// at once.
float DefenseManager::FlightTimeTo(float horizontalDistance) const {
    const BallPhysics* ball = Ball();
    return ball && horizontalDistance > 0 ? ball->GetZPosTime(horizontalDistance) : 0;
}

// Throws the ball again at the point where the receiver's glove will be. It does nothing when the
// motion asks for no adjustment, and the first throw then stands.
void DefenseManager::AdjustThrowCatchPosition(engine::Vector3 hand, engine::Vector3 V, float remain) {
    const DThrowCatchInfo& catchInfo = throwCatchManager->Info;
    const DThrowCatchMotionInfo* motion = catchInfo.MotionInfo;
    BallManager* ballManager = BALL_MANAGER();
    if (!motion || !motion->CatchPosAdjust || !ballManager) return;
    DThrowInfo& info = throwManager->Info;
    // The side offset is given for a right-handed fielder and mirrored for a left-handed one.
    const float X = catchInfo.Player && catchInfo.Player->isLeftHand() ? -motion->XAdjust : motion->XAdjust;
    engine::Vector3 E =
        CalculateUtility::CalcAdjustXZPosition(Ground(V), info.TargetPos, info.TargetPos, X, 0);
    engine::Vector3 W = E - hand;
    switch (motion->AdjustCalcType) {
        // This type measures the glove from where the receiver really stands instead of from the
        // target. It then continues with the path change of the next case.
        case 3:
            if (catchInfo.Player) {
                const engine::Vector3 feet = catchInfo.Player->GetFootStepPos();
                E = CalculateUtility::CalcAdjustXZPosition(Ground(W), feet, feet, X, 0);
                W = E - hand;
            }
            [[fallthrough]];
        case 2:
            // The catch time stays: only the ball's path is moved onto the glove.
            throwManager->CalcDetailEvenSpeed(remain, hand, E, motion->YAdjust);
            ballManager->MakeThrowBall(hand, Ground(W).normalized(), info.LHAngle,
                                       info.Speed * BallPhysicsUtil::cfBallMass, false);
            break;
        case 1: {
            // The target must be moved before CalcDetail, which is not given it as an argument.
            // Unlike the case above, this one changes the flight time, so the catch is scheduled
            // again: at a distance of 25 with a ZAdjust of 0.5 it comes when the ball has covered
            // 24.5.
            info.TargetPos = E;
            throwManager->CalcDetail(remain, hand, motion->YAdjust, motion->ZAdjust);
            ballManager->MakeThrowBall(hand, Ground(W).normalized(), info.LHAngle,
                                       info.Speed * BallPhysicsUtil::cfBallMass, true);
            DInvokeManager::RemoveInvoke("OnThrowCatch");
            DInvokeManager::Invoke(
                "OnThrowCatch", [this] { OnThrowCatch(); },
                FlightTimeTo(Ground(W).magnitude() - motion->ZAdjust));
            break;
        }
        default:
            break;
    }
}

// The throw's catch is closed and the same fielder goes after the ball. If he picks it up,
// OnWildPitchCatch leads back to the base decision.
void DefenseManager::OnThrowCatchMiss() {
    DPlayer* catcher = throwCatchManager->Info.Player;
    SetBallHavePlayer(P::ePP_NONE);
    throwCatchManager->PlayDone = true;
    if (catcher) ChaseLooseBall(catcher);
    fieldFormationManager->OnEvent(FE::Throw_Ball_Catch_Miss);
}

void DefenseManager::OnAfterThrow() { fieldFormationManager->OnEvent(FE::Throw_Ball_After); }

// Receives a throw and settles how the play goes on. With three outs or no further runner to play
// on, the catch motion runs to its end; otherwise the fielder gets ready for the next action.
void DefenseManager::OnThrowCatch() {
    FirstDefenseAfterCatchDone = true;
    DThrowCatchInfo& info = throwCatchManager->Info;
    DPlayer* catcher = info.Player;
    if (!catcher) {
        throwCatchManager->PlayDone = true;
        return;
    }
    const P role = catcher->DefenseRole();
    const MBaseType base = info.TargetBase;
    SetBallHavePlayer(role);
    PlayReserve();
    AttachBall(role, info.AttachType);
    if (info.OnBaseCatch && IsBase(base)) Report(AI_REPORT::eAR_DEFENDER_BASE_CATCH, role, base);
    // Here the last runner must be forced to the base, because only then does the catch alone put
    // him out. A runner who is not forced still has to be tagged.
    const bool ends = OnlyRunnerHeadingTo(base, true);
    throwCatchManager->PlayDone = true;
    catcher->SetParameter("CatchEndType", 0);
    bool toEnd = true;
    if (OutCount() >= 3) {
        fieldFormationManager->OnEvent(FE::Inning_End);
    } else if (!ends) {
        if (info.MotionInfo && info.MotionInfo->OriginalDelayMotion) {
            catcher->EndMotionTime = curTime + 2;
            catcher->SetParameter("CatchEndType", 1);
        }
        actManager->CatchEndAct(catcher, curTime, base, false);
        toEnd = false;
    }
    catcher->SetParameterBool("ThrowCatchToEndMotion", toEnd);
    if (OutCount() < 3 && catcher->GetParameterBool("ThrowCatchToEndMotion") &&
        AIFunc::IsRunnerOut(P::ePP_BATTER) && AIFunc::IsRunnerTurnEnd()) {
        // The play is over, so the ball is tossed around unless the user has reserved a base and
        // not yet used the extra throw. In that case the flag lets BaseDefense pass its
        // end-of-turn test and pick up the reserved base.
        if (EndSituationOneMoreThrow || userControlManager->ReservedBase == MBaseType::None) {
            Play_Rounding(catcher, curTime + DDefine::Default_Rounding_Start_Delay);
            return;
        }
        EndSituationOneMoreThrow = true;
    }
    BaseDefense(MBaseType::None, base);
}

// Only the release is taken back. The throw that replaces the toss sets up the throw manager
// again.
void DefenseManager::Cancel_Rounding() {
    if (IsMyClientControl()) DInvokeManager::RemoveInvoke("OnThrowBallStart");
}

namespace {

// A rounding partner nearer than this gets no toss, m.
constexpr float kRoundingMinDist = 10;
// A toss to a partner behind the holder starts later: he turns first, s.
constexpr float kRoundingBackDelay = 0.3f;

// Whom a holder tosses the ball to after the play: the first choice (another first choice while a
// rounding is under way already) and the one taken when the first stands too near.
struct RoundingPartners {
    P first;
    P firstWhileRounding;
    P second;
};

// While a rounding is under way the infielders toss to the pitcher, and he has no partner then, so
// the chain ends with him. For example, the third baseman tosses to the shortstop, who tosses to
// the pitcher. Outfielders get their partners in Play_Rounding.
RoundingPartners RoundingPartnersOf(P role) {
    switch (role) {
        case P::ePP_P:
            return {P::ePP_2B, P::ePP_NONE, P::ePP_SS};
        case P::ePP_C:
            return {P::ePP_P, P::ePP_P, P::ePP_3B};
        case P::ePP_1B:
            return {P::ePP_2B, P::ePP_P, P::ePP_SS};
        case P::ePP_2B:
            return {P::ePP_SS, P::ePP_P, P::ePP_3B};
        case P::ePP_3B:
            return {P::ePP_SS, P::ePP_P, P::ePP_2B};
        case P::ePP_SS:
            return {P::ePP_3B, P::ePP_P, P::ePP_2B};
        default:
            return {P::ePP_NONE, P::ePP_NONE, P::ePP_NONE};
    }
}

}  // namespace

// Tosses the ball to a partner after the play, if one stands far enough away. It reuses the steps
// of a normal throw, and the rounding mark in the catch info tells BaseDefense to leave it alone.
void DefenseManager::Play_Rounding(DPlayer* roundingPlayer, float StartTime) {
    if (OptionFlag(Option::Flag::Disable_Rounding) || !IsMyClientControl() || OutCount() > 2 ||
        !roundingPlayer)
        return;
    // A start time set on the fielder himself takes the place of the one passed in.
    if (roundingPlayer->roundingStartTime > 0) StartTime = roundingPlayer->roundingStartTime;
    // The ball has just been caught from a rounding throw, so this is a further toss of the same
    // chain and the other first partner applies.
    const bool alreadyRounding =
        throwCatchManager->SetupDone && throwCatchManager->PlayDone && throwCatchManager->Info.isRounding;
    const P self = roundingPlayer->DefenseRole();
    const engine::Vector3 feet = roundingPlayer->GetFootStepPos();
    auto distanceTo = [&](P role) {
        const DPlayer* p = GetDPlayer(role);
        // A fielder who is not there counts as standing at distance 0, so he is too near to be
        // chosen.
        return p ? engine::Vector3::Distance(p->GetFootStepPos(), feet) : 0.0f;
    };
    RoundingPartners partners = RoundingPartnersOf(self);
    if (self == P::ePP_LF || self == P::ePP_CF || self == P::ePP_RF) {
        // An outfielder tosses to the nearer of the two middle infielders.
        const bool shortstop = distanceTo(P::ePP_SS) < distanceTo(P::ePP_2B);
        partners.first = partners.firstWhileRounding = shortstop ? P::ePP_SS : P::ePP_2B;
        partners.second = shortstop ? P::ePP_2B : P::ePP_SS;
    }
    P first = alreadyRounding ? partners.firstWhileRounding : partners.first;
    // After a steal, a hold or a wild pitch the ball goes straight back to the pitcher. If he has
    // it already, no toss is made.
    if (const InfoContainer* info = Instance::INFO_CONTAINER(); info && info->StealOrHoldOrWildPitch)
        first = P::ePP_P;
    if (first == P::ePP_NONE || first == self) return;
    DPlayer* target = GetDPlayer(first);
    if (!target) return;
    // With the first partner at 8 and the second at 15, the second gets the ball. If the second
    // stands at 9, there is no toss at all.
    if (distanceTo(first) < kRoundingMinDist) {
        // Too near for a toss: the second choice, when he stands far enough.
        target = partners.second == self ? nullptr : GetDPlayer(partners.second);
        if (!target || distanceTo(partners.second) < kRoundingMinDist) return;
    }
    if (alreadyRounding) {
        float angle = 0;
        if (DPlayerFunc::CalcDirection_Narrow_Side(roundingPlayer->Forward(), roundingPlayer->isLeftHand(),
                                                   target->GetFootStepPos() - feet,
                                                   angle) == DEFENSE_DIRECTION::Back)
            StartTime += kRoundingBackDelay;
    }
    throwManager->Setup_Rounding(roundingPlayer, target, StartTime, alreadyRounding);
    // Must run before the receiver is set up: it stores the release time in InvokedThrowStartTIme,
    // which the next line passes on.
    Throw_Action();
    throwCatchManager->Setup_Rounding(target, roundingPlayer, InvokedThrowStartTIme);
    actManager->RoundingReadyAct(StartTime, target, roundingPlayer);
    fieldFormationManager->RemoveReserveFormationBehaviour(roundingPlayer, throwManager->Time());
    fieldFormationManager->RemoveReserveFormationBehaviour(target, throwManager->Time());
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER()) {
        const DThrowMotionInfo* motion = throwManager->Info.MotionInfo;
        callbacks->OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(
            DThrowRoundingInfo(self, target->DefenseRole(), StartTime, motion ? motion->ParameterValue : 0));
    }
}
void DefenseManager::ExpectTime(DPlayer* holder) { timeExpectManager->ExpectTime_Simple(holder); }

}  // namespace Zelt::Mechanism
