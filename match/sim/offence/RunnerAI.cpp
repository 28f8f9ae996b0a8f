#include "match/sim/offence/RunnerAI.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/core/DEFENSE_EVENT_TYPE.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Zelt::Mechanism {
namespace {

using M = RunnerMotionConstType;

constexpr float kLeadWaitTime = 5;        // s in wait before the lead
constexpr float kTagupReturnTime = 1;     // s of the walk back to tag up
constexpr float kTagupTouchDistance = 2;  // m from the base at which the tag-up touch plays
constexpr float kDugoutWalkFactor = 2;    // the walk off takes twice the running time
constexpr float kSecondLeadSlow = 6.5f;   // m/s: at or below, no second lead
constexpr float kSecondLeadFast = 6.8f;   // m/s: above, the long second lead
constexpr float kStraightNextWeight = 0.5f;

float Const(M type) { return RunnerMotionConstTBL::GetData(type); }
OffenseManager* Offense() { return Instance::OFFENSE_MANAGER(); }
InfoContainer* Info() { return Instance::INFO_CONTAINER(); }
float Now() { return Offense() ? Offense()->curTime : 0.0f; }

MBaseType BaseAfter(MBaseType base, int steps = 1) {
    return static_cast<MBaseType>(static_cast<int>(base) + steps);
}
int Index(MBaseType base) { return static_cast<int>(base); }
bool OnBaseOneToThree(MBaseType base) { return base >= MBaseType::Base1 && base <= MBaseType::Base3; }

}  // namespace

RunnerAI::RunnerAI() = default;
RunnerAI::~RunnerAI() = default;

void RunnerAI::Initialize(Actor* _actor) {
    actor = _actor;
    if (!actor || !actor->model || !actor->model->isValid()) return;
    engine::GameObject* go = actor->model->gameObject.get();
    auto place = [this](engine::Vector3 p, bool isForce) {
        if (actor && actor->model) actor->model->SetPosition(p, isForce);
    };
    if (!linear_move) linear_move = std::make_unique<RunnerAIMove_Linear>(go, place);
    if (!curve_move) curve_move = std::make_unique<RunnerAIMove_Curve>(go, place);
    if (!accel_move) accel_move = std::make_unique<RunnerAIMove_Accel>(go, place);
    if (!motion) motion = std::make_unique<RunnerAIMotion>(this);
    if (!runPath) runPath = std::make_unique<RunnerAIRunPath>();
    runPath->Initialize(GetAttrib(ActorAttributeType::R_AddRatio_CurvedMove),
                        Const(M::defaultLinearPathBlend), AIFunc::CalcRunnerSpeed(this, true, -1));
}

void RunnerAI::Reset() {
    targetBase = reserveBase = currentBase = startBase();
    if (motion) motion->Reset();
    switch (playerRole()) {
        case E_PLAYER_POSITION::ePP_RUNNER_1B:
            runState = runDirection::OnBase1B;
            break;
        case E_PLAYER_POSITION::ePP_RUNNER_2B:
            runState = runDirection::OnBase2B;
            break;
        case E_PLAYER_POSITION::ePP_RUNNER_3B:
            runState = runDirection::OnBase3B;
            break;
        default:
            break;
    }
    isOut = false;
    isBaseReach = true;
    isScore = false;
    isJudgeResultWait = false;
    isMustReturn = false;
    isAdvance = true;
    isSteal = false;
    isEnableRun = true;
    stealDelay = 0;
    rewindStealDelay = 0;
    rewindNorTime = 0;
    nextRunType = runnerMoveType::total;
    isUpdateState = true;
    stateTime = 0;
    returnType = runner_lead_return::normal;
    rewindStateHash = 0;
    triggerName.clear();
    state = runnerState::wait;
    moveType = runnerMoveType::None;
    startPos = endPos = engine::Vector3::zero();
    progressTime = 0;
    isSync = true;
    syncSpeed = 1;
    syncTime = 0;
    if (runnerMove) runnerMove->StopMove();
    moveEndType = MoveEndType::reach;
    totalRunTime = 0;
}

void RunnerAI::Update(float curTime) {
    if (!isSync && curTime > syncTime) {
        syncSpeed = 1;
        syncTime = 0;
        isSync = true;
    }
    OnUpdateState((curTime - stateTime) * syncSpeed);
}

void RunnerAI::SetRunnerState(runnerState newState, float remainTime, bool isForceState) {
    if (!actor || !(actor->isBatter() || actor->isRunner())) return;
    if (newState == currState && !isForceState) return;
    if (!motion) return;
    OnExitState();
    currState = newState;
    isUpdateState = true;
    moverSetInState = false;
    stateTime = Now() - remainTime;
    OnEnterState();
}

void RunnerAI::SetTime(float fTime) { stateTime = Now() - fTime; }

void RunnerAI::SetMultiSync(float speed, float fTime) {
    syncSpeed = speed;
    syncTime = fTime;
}

float RunnerAI::GetStateEndTime(float curTime) const {
    const float reach = runnerMove ? runnerMove->GetReachTime() : 0.0f;
    switch (currState) {
        case runnerState::steal:
            return stateTime + stealDelay + reach;
        case runnerState::returnbase:
            return stateTime + Const(M::LeadReturn_Stand_Time);
        case runnerState::hold:
        case runnerState::halfway_return:
        case runnerState::moveDugout:
            return runnerMove ? stateTime + reach : curTime;
        case runnerState::stealcancel_return:
            return stateTime;
        case runnerState::run: {
            if (!runnerMove) return curTime;
            float end = runnerMove->startTime + reach;
            if (runnerMove == accel_move.get()) {
                if (nextRunType == runnerMoveType::Linear) end += linear_move->GetReachTime();
                if (nextRunType == runnerMoveType::Curve) end += curve_move->GetReachTime();
            }
            return end;
        }
        case runnerState::halfway:
            return runnerMove && !runnerMove->moveEnd ? stateTime + reach : curTime;
        case runnerState::turn:
            return stateTime + Const(M::time_turn);
        case runnerState::tagup:
            return stateTime + (runnerMove ? reach : kTagupReturnTime);
        default:
            return curTime;
    }
}

void RunnerAI::SetOut(bool _isOut) {
    isOut = _isOut;
    AniParamFunc::SetBool(actor, "bOut", isOut);
    if (isOut) isJudgeResultWait = false;
    AIFunc::RefreshForcePlayer_InPlay(playerRole(), isOut);
}

void RunnerAI::SetTargetBase(MBaseType eBase, bool bForce) {
    if (bForce) {
        targetBase = reserveBase = eBase;
    } else if (currentBase >= targetBase) {
        if (eBase < startBase()) eBase = startBase();
        targetBase = reserveBase = eBase;
    } else if (isAdvance) {
        reserveBase = eBase;
    } else {
        targetBase = reserveBase = eBase;
    }
}

void RunnerAI::SetStopMove() {
    if (runnerMove) runnerMove->StopMove();
    moveEndType = MoveEndType::reach;
}

void RunnerAI::SetActive(bool active) {
    if (actor) actor->SetActive(active);
}

float RunnerAI::CalcDistance_Runner2Base(MBaseType _target) const {
    return model() && model()->isValid() ? DistanceTo(_target) : 0.0f;
}

void RunnerAI::RecordRunnerInfo(float recordTime) {
    if (engine::Animator* animator = Animator()) {
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        rewindStateHash = info.fullPathHash;
        rewindNorTime = info.normalizedTime;
        triggerName = actor->actorAnim->GetNoPlayedTrigger();
    }
    state = currState;
    if (runnerMove && runnerMove->setupDone) {
        moveType = GetMoveType();
        startPos = runnerMove->GetStartPos();
        endPos = runnerMove->GetEndPos();
        progressTime = recordTime - runnerMove->startTime;
        return;
    }
    moveType = runnerMoveType::None;
    const engine::Vector3 pos = GetPosition();
    startPos = endPos = {pos.x, 0, pos.z};
    progressTime = recordTime - stateTime;
}

void RunnerAI::RewindRunner() {
    if (engine::Animator* animator = Animator()) {
        animator->Play(rewindStateHash, 0, rewindNorTime);
        if (!triggerName.empty()) AniParamFunc::SetTrigger(actor, triggerName);
    }
    if (currState != state) SetRunnerState(state, 0, false);
    if (motion) motion->onEndMotion = false;
    SetTime(progressTime);
    RunnerAIMove* recorded = nullptr;
    if (moveType == runnerMoveType::Linear) recorded = linear_move.get();
    if (moveType == runnerMoveType::Curve) recorded = curve_move.get();
    if (moveType == runnerMoveType::Accel) recorded = accel_move.get();
    if (!recorded) return;
    runnerMove = recorded;
    recorded->moveEnd = false;
    recorded->setupDone = true;
    recorded->startTime = Now() - progressTime;
    if (moveType == runnerMoveType::Accel) moveEndType = MoveEndType::accelEnd;
}

// ---- leads and steals ----

engine::Vector3 RunnerAI::GetLeadPathPos(MBaseType base, float dist) {
    const engine::Vector3 from = Utility::GetBasePos(base);
    const engine::Vector3 to = Utility::GetBasePos(BaseAfter(base));
    return from + (to - from).normalized() * dist;
}

void RunnerAI::SetLeadPosition(float position, bool isTool) {
    leadEndPosition = position;
    const engine::Vector3 point = GetLeadPathPos(currentBase, position);
    if (runPath) runPath->SetStartPos(point, Index(startBase()), Index(startBase()));
    if (!isTool) return;
    if (model()) model()->SetPosition(point, true);
    SetRunnerState(runnerState::lead, 0, true);
}

bool RunnerAI::CheckSecondLead(int& leadIdx) const {
    leadIdx = 2;
    const InfoContainer* info = Info();
    if ((info && (info->outCount > 1 || info->StealOrHoldOrWildPitch)) || currentBase == MBaseType::Base3)
        return true;
    const float speed = GetAttrib(ActorAttributeType::R_Default_Speed);
    if (speed > kSecondLeadFast) {
        leadIdx = 3;
        return true;
    }
    return speed > kSecondLeadSlow;
}

void RunnerAI::SetSecondLead() {
    int leadIdx = 0;
    if (CheckSecondLead(leadIdx)) motion->SetLeadAction(leadIdx);
}

void RunnerAI::CheckDelayedSteal() {
    const OffenseManager* offense = Offense();
    if (isAdvance && offense && offense->isStealScene() && targetBase == BaseAfter(startBase())) {
        isForce = false;
        isSteal = true;
    }
}

// ---- movers ----

void RunnerAI::SetActiveMover(RunnerAIMove* mover, bool isCurve) {
    runnerMove = mover;
    mover->curveMove = isCurve;
    moverSetInState = true;
}

void RunnerAI::SetMove(engine::Vector3 from, engine::Vector3 to, runnerMoveType kind, bool isLookat) {
    bool isLinear = true;
    const bool accelerate = kind == runnerMoveType::Accel;
    if (kind == runnerMoveType::Curve) {
        isLinear = false;
    } else if (kind != runnerMoveType::Linear) {
        CheckMoveType(isLinear);
    }
    const float speed = AIFunc::CalcRunnerSpeed(this, true, -1);
    runPath->runSpeed = speed;
    runPath->Refresh();
    const float t0 = Now();
    const bool hadMover = runnerMove != nullptr;
    if (accelerate) {
        nextRunType = isLinear ? runnerMoveType::Linear : runnerMoveType::Curve;
        const AccelRunData record(AIFunc::GetAccelFirstSpeed(this), speed, AIFunc::GetAccelMoveDist(this));
        SetAccelMove(t0, from, to, record, !isLinear,
                     playerRole() == E_PLAYER_POSITION::ePP_BATTER && isAdvance);
    } else if (isLinear) {
        SetLinearMove(t0, from, to, RunnerAIRunPath::TimeAtSpeed(engine::Vector3::Distance(from, to), speed),
                      true, isLookat);
    } else {
        SetCurveMove(t0, speed);
    }
    if (!hadMover && !runnerMove)
        SetLinearMove(t0, from, to, RunnerAIRunPath::TimeAtSpeed(engine::Vector3::Distance(from, to), speed),
                      true, isLookat);
    stateTime = t0;
}

void RunnerAI::CheckMoveType(bool& isLinearMove) const {
    isLinearMove = true;
    if (targetBase == MBaseType::BaseH || !isAdvance || isSteal) return;
    const InfoContainer* info = Info();
    const HITBALL_CATCH_TYPE type = info ? info->hitBallCatchType : HITBALL_CATCH_TYPE::None;
    switch (type) {
        case HITBALL_CATCH_TYPE::HardOutfieldFly:
        case HITBALL_CATCH_TYPE::OutfieldHit_Short:
        case HITBALL_CATCH_TYPE::OutfieldHit_Long: {
            const engine::Vector3 base = Utility::GetBasePos(targetBase);
            const float t1 = AIFunc::CalcExpectedRunTime(this, GetPosition(), base, false, false);
            const float t2 = AIFunc::CalcExpectedRunTime(
                this, base, Utility::GetBasePos(BaseAfter(targetBase)), false, false);
            const float defence = Utility::GetDefenseExpectTimeFromNow(Index(targetBase) + 1, false);
            isLinearMove = (!runnerMove || !runnerMove->curveMove) && defence < t1 + t2 * kStraightNextWeight;
            return;
        }
        case HITBALL_CATCH_TYPE::HomeRun:
            isLinearMove = false;
            return;
        default:
            return;
    }
}

void RunnerAI::SetLinearMove(float moveStartTime, engine::Vector3 from, engine::Vector3 to, float reachTime,
                             bool, bool isLookat) {
    if (!linear_move) return;
    linear_move->SetPath(moveStartTime, from, to, reachTime, false, isLookat);
    moveEndType = MoveEndType::reach;
    nextRunType = runnerMoveType::total;
    SetActiveMover(linear_move.get(), false);
}

void RunnerAI::SetCurveMove(float moveStartTime, float runnerSpeed) {
    if (!curve_move || !runPath) return;
    runPath->runSpeed = runnerSpeed;
    runPath->Refresh();
    const RunPathData* section =
        runPath->GetPath(runPathType::OutField, Index(startBase()), Index(currentBase));
    if (!section) return;
    curve_move->SetForecastPath(runPath->GetPathList(runPathType::OutField, Index(startBase())));
    // The mover goes on reading its section, through its leg and after.
    runPath->Hold(curve_move->forecastPath);
    curve_move->SetPath(section, false, moveStartTime);
    moveEndType = MoveEndType::reach;
    nextRunType = runnerMoveType::total;
    SetActiveMover(curve_move.get(), true);
}

void RunnerAI::SetAccelMove(float moveStartTime, engine::Vector3 _start, engine::Vector3 _end,
                            const AccelRunData& data, bool _nextIsCurve, bool _isBatter) {
    if (!accel_move) return;
    accel_move->SetPath(moveStartTime, _start, _end, data, _nextIsCurve, _isBatter);
    moveEndType = engine::Vector3::Distance(_start, _end) < data.AccelDistance ? MoveEndType::reach
                                                                               : MoveEndType::accelEnd;
    const float accelTime = accel_move->GetReachTime();
    const engine::Vector3 accelEnd = accel_move->GetEndPos();
    if (_nextIsCurve) {
        runPath->ApplyAccelDist(accelEnd, data.AccelDistance, Index(startBase()), Index(startBase()), true);
        curve_move->SetForecastPath(runPath->GetPathList(runPathType::OutField, Index(startBase())));
        runPath->Hold(curve_move->forecastPath);
        curve_move->SetPath(runPath->GetPath(runPathType::OutField, Index(startBase()), Index(currentBase)),
                            false, moveStartTime + accelTime);
    } else {
        linear_move->SetPath(
            moveStartTime + accelTime, accelEnd, _end,
            RunnerAIRunPath::TimeAtSpeed(engine::Vector3::Distance(accelEnd, _end), data.lastSpeed()), false,
            true);
    }
    SetActiveMover(accel_move.get(), false);
}

void RunnerAI::OnAccelMoveEnd(float p) {
    const float accelTime = accel_move->GetReachTime();
    const engine::Vector3 accelEnd = accel_move->GetEndPos();
    // Without a run-path section to follow (no run-path rows) the curve would never arrive: he
    // runs on straight instead.
    if (nextRunType == runnerMoveType::Curve && curve_move->currPath) {
        SetActiveMover(curve_move.get(), true);
    } else if (nextRunType == runnerMoveType::Linear) {
        SetActiveMover(linear_move.get(), false);
    } else {
        SetMove(accelEnd, Utility::GetBasePos(targetBase), runnerMoveType::Linear, true);
    }
    moveEndType = MoveEndType::reach;
    SetTime(p - accelTime);
    runnerMove->Update(p - accelTime);
    motion->SetReachMotion_Distance(true);
}

void RunnerAI::OnMoveEndReach(float p) {
    if (!motion->onEndMotion && targetBase >= reserveBase) {
        motion->onEndMotion = true;
        PlayRunStep(runner_runstep::end);
    }
    SetRunnerState(runnerState::reach, p - runnerMove->GetReachTime(), false);
}

bool RunnerAI::IsEnableAIRunCheck() const {
    const OffenseManager* offense = Offense();
    return offense && (offense->IsAIControl() || offense->IsReplayRecording()) && !offense->isTagupScene;
}

bool RunnerAI::CheckVaildBaseReach() {
    const InfoContainer* info = Info();
    const HitResult result = info ? info->hitResult : HitResult::None;
    if (result == HitResult::Balls) {
        if (isForce) {
            SendRunnerEvent(runner_event::ball_dead, 0);
            return false;
        }
    }
    if (result == HitResult::HitByPitch || result == HitResult::GroundDouble) return false;
    return !(info && info->IsInfieldFly) && !isOut;
}

bool RunnerAI::IsOverrunCancel() {
    const bool holdByRule =
        AIFunc::IsEnableUseAI() && !AIFunc::IsEnableRunAI(EnableRunCheck::on_reach_base, this, false, false);
    const OffenseManager* offense = Offense();
    if (!offense) return holdByRule;
    // A runner who has stopped on that base holds it as surely as one coming back to it.
    if (const RunnerAI* ahead = offense->GetRunnerAIAheadToBase(reserveBase); ahead && ahead != this)
        return holdByRule || !ahead->isAdvance || ahead->StaysOn(reserveBase);
    return holdByRule;
}

void RunnerAI::SetCurveMove_Network() {
    if (!runnerMove) {
        engine::Log::Warning("runnerMove is Null");
        return;
    }
    if (runnerMove == curve_move.get()) runnerMove->curveMove = true;
}

// ---- derived properties ----

MBaseType RunnerAI::startBase() const {
    const int role = actor ? static_cast<int>(actor->playerRole) : 0;
    return static_cast<MBaseType>(role - static_cast<int>(E_PLAYER_POSITION::ePP_BATTER));
}

bool RunnerAI::isAI() const {
    const OffenseManager* offense = Offense();
    return offense && (offense->IsAIControl() || offense->IsReplayRecording());
}

float RunnerAI::moveRemainTime() const {
    return runnerMove ? runnerMove->GetRemainTime(Now() - stateTime) : 0.0f;
}

runnerMoveType RunnerAI::GetMoveType() const {
    if (!runnerMove) return runnerMoveType::None;
    if (runnerMove == accel_move.get()) return runnerMoveType::Accel;
    if (runnerMove == curve_move.get()) return runnerMoveType::Curve;
    return runnerMoveType::Linear;
}

E_PLAYER_POSITION RunnerAI::playerRole() const {
    return actor ? actor->playerRole : E_PLAYER_POSITION::ePP_NONE;
}

void RunnerAI::SetPlayerRole(E_PLAYER_POSITION role) {
    if (actor) actor->SetPlayerPosition(role);
}

bool RunnerAI::isLeftHand() const { return actor && actor->isLeftHand; }
bool RunnerAI::isHomeTeam() const { return actor && actor->isHomeTeam; }
ActorObject* RunnerAI::model() const { return actor ? actor->model.get() : nullptr; }

float RunnerAI::GetAttrib(ActorAttributeType type) const {
    return actor ? actor->actorAttrib.GetAttrib(type) : 0.0f;
}

engine::Animator* RunnerAI::Animator() const {
    return actor && actor->actorAnim ? actor->actorAnim->animator() : nullptr;
}

engine::Vector3 RunnerAI::GetPosition() const {
    return model() ? model()->GetPosition() : engine::Vector3::zero();
}

float RunnerAI::DistanceTo(MBaseType base) const {
    return engine::Vector3::Distance(GetPosition(), Utility::GetBasePos(base));
}

runDirection RunnerAI::OnBaseState(MBaseType base) {
    return static_cast<runDirection>(Index(base) + static_cast<int>(runDirection::OnBatterBox));
}

void RunnerAI::PlayRunStep(runner_runstep step) { motion->SetRunStepMotion(step, true); }

void RunnerAI::SetLeadFlag(bool lead) {
    if (motion) {
        motion->SetBool(RunnerAIMotion::Param::bLead, lead);
    } else {
        AniParamFunc::SetBool(actor, "bLead", lead);
    }
}

void RunnerAI::SendRunnerEvent(runner_event action, int value) { motion->SetRunEventAction(action, value); }

}  // namespace Zelt::Mechanism

namespace Zelt::Mechanism {

// ---- states ----

void RunnerAI::OnEnterState() {
    switch (currState) {
        case runnerState::wait:
            OnEnterWait();
            break;
        case runnerState::lead:
            SetSecondLead();
            break;
        case runnerState::steal:
            isSteal = AIFunc::IsStealScene();
            break;
        case runnerState::returnbase:
            OnEnterReturnBase();
            break;
        case runnerState::hold:
            OnEnterHold();
            break;
        case runnerState::run:
            OnEnterRun();
            break;
        case runnerState::halfway:
            OnEnterHalfway();
            break;
        case runnerState::halfway_return:
            OnEnterHalfwayReturn();
            break;
        case runnerState::reach:
            OnEnterReach();
            break;
        case runnerState::turn:
            OnEnterTurn();
            break;
        case runnerState::movestop:
            OnEnterMoveStop();
            break;
        case runnerState::tagup:
            OnEnterTagup();
            break;
        case runnerState::moveDugout:
            OnEnterMoveDugOut();
            break;
        default:
            break;
    }
}

void RunnerAI::OnExitState() {
    if (currState == runnerState::wait) OnExitWait();
    if (currState == runnerState::returnbase && runnerMove) runnerMove->StopMove();
}

void RunnerAI::OnUpdateState(float p) {
    switch (currState) {
        case runnerState::wait:
            OnUpdateWait(p);
            break;
        case runnerState::steal:
            OnUpdateSteal(p);
            break;
        case runnerState::returnbase:
            OnUpdateReturnBase(p);
            break;
        case runnerState::hold:
            OnUpdateHold(p);
            break;
        case runnerState::run:
            OnUpdateRun(p);
            break;
        case runnerState::halfway:
            OnUpdateHalfway(p);
            break;
        case runnerState::halfway_return:
            OnUpdateHalfwayReturn(p);
            break;
        case runnerState::turn:
            OnUpdateTurn(p);
            break;
        case runnerState::tagup:
            OnUpdateTagup(p);
            break;
        case runnerState::moveDugout:
            OnUpdateMoveDugOut(p);
            break;
        default:
            break;
    }
}

void RunnerAI::OnEnterWait() {
    Reset();
    SetLeadFlag(false);
    if (currentBase > MBaseType::None && leadEndPosition <= 0) AIFunc::SetAILeadPosition(Index(currentBase));
}

void RunnerAI::OnUpdateWait(float p) {
    if (p > kLeadWaitTime && currentBase > MBaseType::None)
        SetRunnerState(runnerState::lead, p - kLeadWaitTime, false);
}

void RunnerAI::OnExitWait() {
    SetLeadFlag(true);
    // Interrupted before the lead walk could finish: he stands at his lead at once.
    if (currentBase > MBaseType::None && Now() - stateTime < kLeadWaitTime && model())
        model()->SetPosition(GetLeadPathPos(currentBase, leadEndPosition), true);
}

void RunnerAI::OnUpdateSteal(float p) {
    if (p <= stealDelay) return;
    const MBaseType next = BaseAfter(startBase());
    if (OffenseManager* offense = Offense()) offense->SetBaseRun(this, next, runner_reach::none);
    motion->SetReachMotion(
        next == MBaseType::BaseH ? runner_reach::base4_head_first : runner_reach::base23_head_first, false,
        false);
}

void RunnerAI::OnEnterReturnBase() {
    isAdvance = false;
    isBaseReach = true;
    if (OffenseManager* offense = Offense())
        offense->SetAheadBaseRunner(playerRole(), currentBase, false, true);
    SetTargetBase(currentBase, false);
    if (OnBaseOneToThree(currentBase)) runState = OnBaseState(currentBase);
    SetLeadFlag(false);
    SendRunnerEvent(runner_event::lead_return, 0);
}

// The lead-return behaviour hands him the walk back; until then he waits.
void RunnerAI::OnUpdateReturnBase(float p) {
    if (!runnerMove || !moverSetInState) return;
    if (runnerMove->moveEnd) {
        SetRunnerState(runnerState::reach, p - runnerMove->GetReachTime(), false);
        return;
    }
    runnerMove->Update(p);
}

void RunnerAI::OnEnterHold() {
    SetForce(false);
    isBaseReach = false;
    isAdvance = false;
    SetTargetBase(startBase(), false);
    SetMove(GetPosition(), Utility::GetBasePos(startBase()), runnerMoveType::Linear, true);
    PlayRunStep(runner_runstep::run);
}

void RunnerAI::OnUpdateHold(float p) {
    if (!runnerMove) return;
    if (runnerMove->moveEnd) {
        SetRunnerState(runnerState::reach, p - runnerMove->GetReachTime(), false);
        return;
    }
    runnerMove->Update(p);
    if (!motion->onEndMotion && runnerMove->GetReachTime() - p <= Const(M::time_hold_sliding)) {
        motion->onEndMotion = true;
        SendRunnerEvent(runner_event::hold, 5);
    }
}

void RunnerAI::OnEnterRun() {
    isBaseReach = false;
    AIFunc::RefreshForcePlayer_InPlay(playerRole(), false);
    if (OffenseManager* offense = Offense()) {
        offense->SetOnBaseRunner(startBase(), playerRole(), isJudgeResultWait, false);
        offense->SetAheadBaseRunner(playerRole(), targetBase, false, false);
    }
    switch (runState) {
        case runDirection::OnBatterBox:
            runState = runDirection::RunTo1B;
            break;
        case runDirection::OnBase1B:
            runState = isAdvance ? runDirection::RunTo2B : runDirection::Return1B;
            break;
        case runDirection::OnBase2B:
            runState = isAdvance ? runDirection::RunTo3B : runDirection::Return2B;
            break;
        case runDirection::OnBase3B:
            runState = isAdvance ? runDirection::RunToH : runDirection::Return3B;
            break;
        default:
            break;
    }
    CheckDelayedSteal();
    SetLeadFlag(false);
    runnerMoveType kind = runnerMoveType::Accel;
    if (Index(targetBase) > Index(startBase()) + 1)
        kind = isAdvance ? runnerMoveType::total : runnerMoveType::Linear;
    // A run that takes over a finished turn or leg starts that far into its own leg.
    const float carried = Now() - stateTime;
    SetMove(GetPosition(), Utility::GetBasePos(targetBase), kind, true);
    if (carried > 0 && runnerMove) {
        runnerMove->SetTimeToPosition(carried);
        SetTime(carried);
    }
    motion->onEndMotion = false;
    motion->SetReachMotion_Distance(true);
    PlayRunStep(runner_runstep::run);
}

void RunnerAI::OnUpdateRun(float p) {
    if (!runnerMove) return;
    if (runnerMove->moveEnd) {
        totalRunTime += runnerMove->GetReachTime();
        if (moveEndType == MoveEndType::reach) {
            OnMoveEndReach(p);
        } else if (moveEndType == MoveEndType::accelEnd) {
            OnAccelMoveEnd(p);
        }
        return;
    }
    runnerMove->Update(p);
    if (isUpdateState && p > DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseAdvCheckTime)) {
        isUpdateState = false;
        if (isAdvance && IsEnableAIRunCheck() &&
            AIFunc::IsEnableRunAI(EnableRunCheck::not_reach_base_default, this, false, false)) {
            reserveBase = BaseAfter(targetBase);
            motion->SetRunEndMotion(runner_reach::none, false);
            motion->reachmotionDist = Const(M::AIOverrunCheckFadeTime);
        }
    }
    // The distance last: a runner who means to go on past his target needs none.
    if (!motion->onEndMotion && targetBase >= reserveBase &&
        DistanceTo(targetBase) <= motion->reachmotionDist) {
        motion->onEndMotion = true;
        PlayRunStep(runner_runstep::end);
    }
}

void RunnerAI::OnEnterHalfway() {
    isBaseReach = false;
    motion->onEndMotion = false;
    switch (runState) {
        case runDirection::OnBase1B:
            runState = runDirection::RunTo2B;
            break;
        case runDirection::OnBase2B:
            runState = runDirection::RunTo3B;
            break;
        case runDirection::OnBase3B:
            runState = runDirection::RunToH;
            break;
        default:
            break;
    }
    SetTargetBase(BaseAfter(currentBase), false);
    if (OffenseManager* offense = Offense())
        offense->SetAheadBaseRunner(playerRole(), targetBase, false, false);
    const engine::Vector3 halfway = AIFunc::CalcHalfwayPosition(this);
    const engine::Vector3 base = Utility::GetBasePos(currentBase);
    if (isSteal &&
        engine::Vector3::Distance(GetPosition(), base) >= engine::Vector3::Distance(halfway, base)) {
        // Already past the point: he stops where he is and his run's leg does not carry him on.
        if (runnerMove) runnerMove->StopMove();
        motion->onEndMotion = true;
        SendRunnerEvent(runner_event::half_way, 0);
        return;
    }
    SetMove(GetPosition(), halfway, runnerMoveType::Linear, true);
    PlayRunStep(runner_runstep::run);
}

void RunnerAI::OnUpdateHalfway(float p) {
    if (!runnerMove) return;
    if (!runnerMove->moveEnd) {
        runnerMove->Update(p);
        return;
    }
    if (motion->onEndMotion) return;
    motion->onEndMotion = true;
    SendRunnerEvent(runner_event::half_way, 0);
}

void RunnerAI::OnEnterHalfwayReturn() {
    motion->onEndMotion = false;
    isAdvance = false;
    reserveBase = currentBase;
    SetTargetBase(currentBase, false);
    if (OnBaseOneToThree(currentBase)) runState = static_cast<runDirection>(Index(currentBase) + 4);
    if (OffenseManager* offense = Offense())
        offense->SetAheadBaseRunner(playerRole(), targetBase, false, false);
    SetMove(GetPosition(), Utility::GetBasePos(targetBase), runnerMoveType::Linear, true);
    motion->SetReachMotion(motion->SetReachMotion_Distance(), false, false);
    PlayRunStep(runner_runstep::run);
}

void RunnerAI::OnUpdateHalfwayReturn(float p) {
    if (!runnerMove) return;
    if (runnerMove->moveEnd) {
        if (!motion->onEndMotion) {
            motion->onEndMotion = true;
            PlayRunStep(runner_runstep::end);
        }
        SetRunnerState(runnerState::reach, p - runnerMove->GetReachTime(), false);
        return;
    }
    runnerMove->Update(p);
    if (!motion->onEndMotion && motion->reachmotionDist > 0 &&
        DistanceTo(targetBase) <= motion->reachmotionDist) {
        motion->onEndMotion = true;
        PlayRunStep(runner_runstep::end);
    }
}

void RunnerAI::OnEnterReach() {
    motion->SetReachmotion_BaseReach();
    OffenseManager* offense = Offense();
    if (!isOut && !isScore && isAdvance)
        if (EventManager* events = Instance::EVENT_MANAGER())
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerArrive, Index(currentBase) + 1);
    if (!CheckVaildBaseReach()) return;
    motion->onEndMotion = false;
    motion->reachmotionDist = 0;
    isSteal = false;
    isBaseReach = true;
    isEnableRun = true;
    currentBase = targetBase;
    if (offense) offense->SetOnBaseRunner(currentBase, playerRole(), isJudgeResultWait, true);
    AIFunc::IsValidBaseReach(this);
    if (targetBase < reserveBase) {
        if (!IsOverrunCancel()) {
            motion->SetRunEndMotion(runner_reach::none, false);
            motion->reachmotionDist = 0;
            SetTargetBase(reserveBase, false);
            runState = AIFunc::GetNextRunState(runState, false);
            if (!isJudgeResultWait) SetForce(false);
            SetRunnerState(runnerState::run, 0, false);
            if (offense) offense->SetChangeToBase(playerRole(), false, targetBase, startBase());
            return;
        }
        targetBase = reserveBase = currentBase;
        if (runnerMove) runnerMove->curveMove = false;
        motion->SetRunEndMotion(runner_reach::base23_break, false);
        motion->reachmotionDist = 0;
        motion->onEndMotion = false;
        PlayRunStep(runner_runstep::end);
    }
    targetBase = reserveBase = currentBase;
    runState = currentBase >= MBaseType::BaseH ? runDirection::OnBaseH : OnBaseState(currentBase);
    if (runnerMove) runnerMove->curveMove = false;
    if (currentBase < MBaseType::BaseH && offense)
        offense->ForceBackRun_PrevRunner(playerRole(), currentBase);
}

void RunnerAI::OnEnterTurn() {
    if (runnerMove) runnerMove->StopMove();
    moveEndType = MoveEndType::reach;
    motion->reachmotionDist = 0;
    isBaseReach = false;
    switch (currentBase) {
        case MBaseType::Base1:
            runState = isAdvance ? runDirection::RunTo2B : runDirection::Return1B;
            break;
        case MBaseType::Base2:
            runState = isAdvance ? runDirection::RunTo3B : runDirection::Return2B;
            break;
        case MBaseType::Base3:
            runState = isAdvance ? runDirection::RunToH : runDirection::Return3B;
            break;
        default:
            break;
    }
    SendRunnerEvent(runner_event::turn, 0);
}

void RunnerAI::OnUpdateTurn(float p) {
    const float turnTime = Const(M::time_turn);
    if (p - turnTime > 0) SetRunnerState(runnerState::run, p - turnTime, false);
}

void RunnerAI::OnEnterMoveStop() {
    currentBase = targetBase = startBase();
    SendRunnerEvent(runner_event::ball_dead, 0);
}

void RunnerAI::OnEnterTagup() {
    isAdvance = false;
    isBaseReach = true;
    if (OffenseManager* offense = Offense())
        offense->SetAheadBaseRunner(playerRole(), currentBase, false, false);
    SetTargetBase(currentBase, false);
    if (OnBaseOneToThree(currentBase)) runState = OnBaseState(currentBase);
    motion->reachmotionDist = kTagupTouchDistance;
    SetLinearMove(stateTime, GetPosition(), Utility::GetBasePos(startBase()), kTagupReturnTime, false, true);
    PlayRunStep(runner_runstep::run);
}

void RunnerAI::OnUpdateTagup(float p) {
    if (!runnerMove || runnerMove->moveEnd) return;
    runnerMove->Update(p);
    if (motion->onEndMotion || DistanceTo(targetBase) > motion->reachmotionDist) return;
    runnerMove->StopMove();
    motion->onEndMotion = true;
    SendRunnerEvent(runner_event::tag_up, currentBase == MBaseType::Base3 ? 10 : 0);
}

void RunnerAI::OnEnterMoveDugOut() {
    engine::Vector3 goal = Utility::GetDugOutPos(isHomeTeam());
    const InfoContainer* info = Info();
    const OffenseManager* offense = Offense();
    bool othersInPlay = false;
    if (offense)
        for (int role = static_cast<int>(E_PLAYER_POSITION::ePP_BATTER);
             role <= static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_3B); ++role)
            if (role != static_cast<int>(playerRole()) &&
                offense->GetRunner(static_cast<E_PLAYER_POSITION>(role)))
                othersInPlay = true;
    // While the play goes on he does not cross the diamond.
    if (info && info->outCount <= 2 && othersInPlay) {
        if (targetBase == MBaseType::Base3 && goal.x > 0)
            goal = {Utility::GetBasePos(MBaseType::Base3).x, goal.y, 0};
        if (targetBase == MBaseType::Base1 && goal.x < 0)
            goal = {Utility::GetBasePos(MBaseType::Base1).x, goal.y, 0};
    }
    if (engine::Animator* animator = Animator(); animator && model() && model()->gameObject)
        model()->gameObject->transform()->SetRotation(animator->rootRotation());
    const engine::Vector3 from = GetPosition();
    const float walkTime =
        kDugoutWalkFactor * RunnerAIRunPath::TimeAtSpeed(engine::Vector3::Distance(from, goal),
                                                         AIFunc::CalcRunnerSpeed(this, true, -1));
    SetLinearMove(Now(), from, goal, walkTime, false, true);
    PlayRunStep(runner_runstep::run);
    motion->SetRunBlend(Const(M::defaultRunAccelBlend), Const(M::defaultRunDirectionBlend));
}

void RunnerAI::OnUpdateMoveDugOut(float p) {
    if (runnerMove && !runnerMove->moveEnd) runnerMove->Update(p);
}

}  // namespace Zelt::Mechanism
