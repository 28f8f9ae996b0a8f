#include "match/sim/offence/AIFunc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/Quaternion.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/coordinator/AI_REPORT.h"
#include "match/fielding/coordinator/DDefine.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAttributeType.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/InfoContainer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Zelt::Mechanism {
namespace {

using P = E_PLAYER_POSITION;
using A = ActorAttributeType;
using C = HITBALL_CATCH_TYPE;
using D = runDirection;

constexpr float kLoneRunnerMargin = 0.4f;  // s on the ground-ball check of a runner with nobody ahead
constexpr float kAccelTurn = 15;           // degrees off the line when a curve follows the start

OffenseManager* Offense() { return Instance::OFFENSE_MANAGER(); }
InfoContainer* Info() { return Instance::INFO_CONTAINER(); }
int OutCount() { return Info() ? Info()->outCount : 0; }
RunnerAI* Slot(int slot) {
    return Offense() ? Offense()->GetRunner(static_cast<runnerIndex>(slot)) : nullptr;
}
RunnerAI* RunnerOf(P role) { return Offense() ? Offense()->GetRunner(role) : nullptr; }
int Index(MBaseType b) { return static_cast<int>(b); }
int Index(runDirection d) { return static_cast<int>(d); }
MBaseType Base(int b) { return static_cast<MBaseType>(b); }
engine::Vector3 BasePos(int b) { return Utility::GetBasePos(Base(b)); }
float RunnerConst(DefaultRunnerConstType t) { return DefaultRunnerConstTBL::GetData(t); }

void ReportBaseReach(const RunnerAI* runner) {
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
        callbacks->OnJudgeReport(AI_REPORT::eAR_ATTACKER_BASE_REACH, runner->playerRole(), MBaseType::None);
}

bool IsRunning(D state) { return state >= D::RunTo1B && state <= D::Return3B; }

}  // namespace

// ---- situation handlers: orders of the plays ----

void AIFunc::OnEnterPitchAndSteal() {}
void AIFunc::SetAILeadPosition(int) {}
void AIFunc::OnPitcherThrowMotionStart(bool) {}
void AIFunc::OnHitRunnerState(bool) {}
void AIFunc::OnCatchRunnerState(bool) {}
void AIFunc::SetBatterHitStep(batter_hitstep, bool) {}
void AIFunc::FakeStealAction() {}
void AIFunc::SetRunnerRunStep(RunnerAI*, runner_runstep) {}
void AIFunc::SetBatterOnWildPitch() {}
void AIFunc::OnBaseOnBalls(bool) {}
void AIFunc::SetRunnerLeadReturn() {}
void AIFunc::SwitchBatterToRunnerParts() {
    if (Actor* batter = Instance::GetActor(P::ePP_BATTER)) batter->SwitchBatter2RunnerParts();
}
void AIFunc::OnHomerun() {}
void AIFunc::OnGroundDouble() {}
void AIFunc::OnTurnEnd() {}
void AIFunc::OnChangeInning() {}
void AIFunc::OnStrikeOut() {}

bool AIFunc::IsStealStopState(RunnerAI* runner, bool isReturnBase) {
    if (!runner || !runner->isSteal) return true;
    if (OffenseManager* offense = Offense()) {
        offense->SetAheadBaseRunner(runner->playerRole(), runner->targetBase, true, false);
        if (isReturnBase) offense->SetBaseRun(runner, runner->currentBase, runner_reach::none);
    }
    return false;
}

// ---- speeds and expected times ----

float AIFunc::CalcRunnerSpeed(const RunnerAI* runner, bool, int) {
    return runner ? runner->GetAttrib(A::R_Default_Speed) + runner->GetAttrib(A::R_AddRun_Normal) : 0.0f;
}

float AIFunc::CalcStartRunTime(float dist, float speed) {
    if (speed <= 0) return FLT_MAX;
    const float first = kAccelFirstSpeed, accelDist = kAccelMoveDist;
    if (dist >= accelDist) return 2 * accelDist / (speed + first) + (dist - accelDist) / speed;
    // Part-way through the even rise: s = u t + a t² / 2 with a = (v² - u²) / (2 D).
    const float accel = (speed * speed - first * first) / (2 * accelDist);
    if (accel == 0) return dist / first;
    return (std::sqrt(std::fmax(0.0f, first * first + 2 * accel * dist)) - first) / accel;
}

float AIFunc::CalcExpectedRunTime(const RunnerAI* runner, engine::Vector3 startPos, engine::Vector3 endPos,
                                  bool isNextBase, bool) {
    if (!runner) return -1;
    const float speed = CalcRunnerSpeed(runner, true, -1);
    if (!runner->curvedMove()) {
        const float d = engine::Vector3::Distance(startPos, endPos);
        if (Index(runner->targetBase) > Index(runner->startBase()) + 1 && runner->isAdvance)
            return speed > 0 ? d / speed : FLT_MAX;
        return CalcStartRunTime(d, speed);
    }
    if (!isNextBase) return runner->moveRemainTime();
    const RunPathData* section =
        runner->runPath ? runner->runPath->GetPath(runPathType::OutField, Index(runner->startBase()),
                                                   Index(runner->currentBase))
                        : nullptr;
    return section ? section->reachTime : -1.0f;
}

float AIFunc::CalcExpectedDefenseTime(MBaseType b) {
    return Utility::GetDefenseExpectTimeFromNow(Index(b) + 1, false);
}

float AIFunc::CalcExpectedReachTime2Throw(const RunnerAI* runner) {
    if (!runner) return 0;
    if (runner->startBase() == runner->currentBase)
        return CalcExpectedDefenseTime(runner->currentBase) - runner->moveRemainTime();
    const int next = Index(runner->currentBase) + 1;
    return CalcExpectedDefenseTime(Base(next)) -
           CalcExpectedRunTime(runner, runner->GetPosition(), BasePos(next), false, false);
}

float AIFunc::GetRunnerRemainTime(MBaseType b) {
    const RunnerAI* runner = GetBaseAheadRunner(b, false);
    if (!runner) return -1;
    const engine::Vector3 foot =
        runner->model() ? runner->model()->GetFootStepPos_YZero() : engine::Vector3::zero();
    const float speed = CalcRunnerSpeed(runner, true, -1);
    return speed > 0 ? engine::Vector3::Distance(Utility::GetBasePos(b), foot) / speed : FLT_MAX;
}

engine::Vector3 AIFunc::CalcHalfwayPosition(const RunnerAI* runner) {
    if (!runner) return engine::Vector3::zero();
    const engine::Vector3 from = Utility::GetBasePos(runner->startBase());
    const engine::Vector3 direction = (Utility::GetBasePos(runner->targetBase) - from).normalized();
    return from + direction * (RunnerConst(DefaultRunnerConstType::BaseAdvCheckDistanceFlyBall) +
                               runner->GetAttrib(A::R_AddDist_Halfway));
}

// ---- the run checks ----

bool AIFunc::IsEnableRunAI(EnableRunCheck type, RunnerAI* runner, bool isNextRunner, bool isHitBall) {
    if (!runner) return false;
    MBaseType target = MBaseType::None;
    float bonus = 0, runTime = 0, nextTime = 0;
    switch (type) {
        case EnableRunCheck::not_reach_base_default:
            if (!Verify_not_reach_base_default(runner, target, bonus, runTime, nextTime)) {
                if (OffenseManager* offense = Offense())
                    offense->ForceBackRun_PrevRunner(runner->playerRole(), runner->targetBase);
                return false;
            }
            break;
        case EnableRunCheck::on_reach_base:
            Verify_on_reach_base(runner, target, bonus, runTime);
            break;
        case EnableRunCheck::on_groundball:
            if (runner->isForce || runner->isSteal) return true;
            if (runner->playerRole() == P::ePP_RUNNER_3B && OutCount() >= 1 &&
                GetBaseRunnerState() == BaseRunnerState::Base1B3B)
                return true;
            if (!Verify_on_groundball(runner, isHitBall, target, bonus, runTime)) return false;
            break;
        case EnableRunCheck::on_flyball:
            if (!Verify_on_flyball(runner, isNextRunner, isHitBall, target, bonus, runTime)) return false;
            break;
        case EnableRunCheck::on_throw:
            return Verify_on_throw(runner);
        default:
            return false;
    }
    return IsRunBeforeDefense(runTime, nextTime, bonus,
                              Utility::GetDefenseExpectTimeFromNow(Index(target), runner->isForce));
}

bool AIFunc::Verify_not_reach_base_default(RunnerAI* runner, MBaseType& targetBase, float& statAttribute,
                                           float& runTime, float& runTimeToNextBase) {
    targetBase = MBaseType::None;
    statAttribute = runTime = runTimeToNextBase = 0;
    const int next = Index(runner->targetBase) + 1;
    if (next > 4) return false;
    if (!IsEnableRun2TargetBase(ConvertPositionToRunnerIndex(runner->playerRole()), Base(next), true, true) ||
        !IsEnableOverrun_HitBallType())
        return false;
    targetBase = Base(next);
    statAttribute = runner->GetAttrib(A::R_AddRun_Normal);
    const engine::Vector3 base = Utility::GetBasePos(runner->targetBase);
    runTime = CalcExpectedRunTime(runner, runner->GetPosition(), base, false, false);
    runTimeToNextBase = CalcExpectedRunTime(runner, base, BasePos(next), true, false);
    return true;
}

bool AIFunc::Verify_on_reach_base(RunnerAI* runner, MBaseType& targetBase, float& statAttribute,
                                  float& runTime) {
    const int next = Index(runner->currentBase) + 1;
    targetBase = Base(next);
    statAttribute = runner->GetAttrib(A::R_AddRun_Normal);
    runTime = CalcExpectedRunTime(runner, runner->GetPosition(), BasePos(next), true, false);
    return true;
}

bool AIFunc::Verify_on_groundball(RunnerAI* runner, bool isHitBall, MBaseType& targetBase,
                                  float& statAttribute, float& runTime) {
    targetBase = MBaseType::None;
    statAttribute = runTime = 0;
    if (!IsEnableUseAI()) return false;
    const P role = runner->playerRole();
    if (role != P::ePP_RUNNER_1B) {
        if (!isHitBall) return false;
        if (const RunnerAI* ahead = RunnerOf(static_cast<P>(static_cast<int>(role) + 1))) {
            if (ahead->runState != D::RunTo2B && ahead->runState != D::RunTo3B &&
                ahead->runState != D::RunToH)
                return false;
        } else {
            const float toHome = CalcExpectedRunTime(runner, runner->GetPosition(), BasePos(0), false, false);
            if (!(Utility::GetDefenseExpectTimeFromNow(Index(MBaseType::Base3), false) >
                  toHome + kLoneRunnerMargin))
                return false;
        }
    }
    const int next = Index(runner->startBase()) + 1;
    targetBase = Base(next);
    statAttribute = runner->GetAttrib(A::R_AddTime_Groundball);
    runTime = CalcExpectedRunTime(runner, runner->GetPosition(), BasePos(next), false, false);
    return true;
}

bool AIFunc::Verify_on_flyball(RunnerAI* runner, bool isNextRunner, bool isHitBall, MBaseType& targetBase,
                               float& statAttribute, float& runTime) {
    targetBase = MBaseType::None;
    statAttribute = runTime = 0;
    const InfoContainer* info = Info();
    if (!IsEnableUseAI() || !info ||
        !IsTagUpScene(runner, info->isFoul, isNextRunner, info->hitBallCatchType))
        return false;
    const int next = Index(runner->startBase()) + 1;
    targetBase = Base(next);
    statAttribute = runner->GetAttrib(A::R_AddTime_Flyball);
    runTime = CalcExpectedRunTime(runner, runner->GetPosition(), BasePos(next), false, false);
    // He does not tag up while the runner ahead of him stays.
    const P role = runner->playerRole();
    if (role == P::ePP_RUNNER_1B || role == P::ePP_RUNNER_2B) {
        RunnerAI* ahead = RunnerOf(static_cast<P>(static_cast<int>(role) + 1));
        if (ahead && !IsEnableRunAI(EnableRunCheck::on_flyball, ahead, true, isHitBall)) return false;
    }
    return true;
}

bool AIFunc::Verify_on_throw(RunnerAI* runner) {
    OffenseManager* offense = Offense();
    if (offense) offense->SetIsCatch(true);
    if (runner->runState == D::RunTo1B || runner->targetBase == MBaseType::Base1 || runner->isForce ||
        runner->isBaseReach || !runner->isAI() || runner->isSteal || (offense && offense->isTagupScene) ||
        (offense && offense->currOutCount == 2))
        return false;
    if (runner->playerRole() == P::ePP_RUNNER_3B && GetBaseRunnerState() == BaseRunnerState::Base1B3B &&
        offense && offense->currOutCount == 1)
        return false;
    const int next = Index(runner->currentBase) + 1;
    const float segment = engine::Vector3::Distance(Utility::GetBasePos(runner->currentBase), BasePos(next));
    const float share = RunnerMotionConstTBL::GetData(RunnerMotionConstType::NotDecisionReturnRunDistPer);
    if (engine::Vector3::Distance(runner->GetPosition(), BasePos(next)) < segment * share) return false;
    if (OutCount() == 2 && Index(runner->targetBase) == Index(runner->startBase()) + 1) return false;
    const float runTime = CalcExpectedRunTime(runner, runner->GetPosition(), BasePos(next), false, false);
    if (Utility::GetDefenseExpectTimeFromNow(next, false) < runTime) {
        runner->SetTargetBase(runner->currentBase, false);
        if (offense) {
            offense->SetChangeToBase(runner->playerRole(), true, runner->currentBase, runner->startBase());
            offense->ForceBackRun_PrevRunner(runner->playerRole(), runner->currentBase);
        }
    }
    return true;
}

bool AIFunc::IsEnableUseAI(bool, bool) {
    const OffenseManager* offense = Offense();
    return offense && (offense->IsAIControl() || offense->IsReplayRecording());
}

bool AIFunc::IsTagUpScene(const RunnerAI* runner, bool isFoul, bool nextRunnerCheck,
                          HITBALL_CATCH_TYPE catchType) {
    if (isFoul) return false;
    if (catchType != C::EasyOutfieldFly_Long && catchType != C::HardOutfieldFly) return false;
    return nextRunnerCheck || (runner && runner->isBaseReach);
}

bool AIFunc::IsEnableOverrun_HitBallType() {
    const InfoContainer* info = Info();
    if (!info) return false;
    if (info->outCount == 2) return true;
    switch (info->hitBallCatchType) {
        case C::HardInfieldFly:
        case C::HardOutfieldFly:
        case C::HardInfieldGround: {
            const OffenseManager* offense = Offense();
            if (!offense || !offense->isCatch) return true;
            const DefenseManager* defence = Instance::DEFENSE_MANAGER();
            const BallPhysics* ball = defence ? defence->Ball() : nullptr;
            return ball && ball->IsImpacted();
        }
        case C::InfieldGroundHit:
        case C::OutfieldHit_Short:
        case C::OutfieldHit_Long:
            return true;
        default:
            return false;
    }
}

bool AIFunc::IsEnableRun2TargetBase(E_PLAYER_POSITION position, MBaseType target, bool bAdvance,
                                    bool bOverrunCheck) {
    return IsEnableRun2TargetBase(ConvertPositionToRunnerIndex(position), target, bAdvance, bOverrunCheck);
}

bool AIFunc::IsEnableRun2TargetBase(runnerIndex index, MBaseType target, bool bAdvance, bool bOverrunCheck) {
    OffenseManager* offense = Offense();
    RunnerAI* runner = offense ? offense->GetRunner(index) : nullptr;
    if (!runner) return true;
    const P listed = offense->GetRunnerAheadToBase(target);
    RunnerAI* other = listed != P::ePP_NONE ? offense->GetRunner(listed) : nullptr;
    if (listed == P::ePP_NONE) other = offense->GetRunner(offense->GetOnBaseRunner(target));
    const InfoContainer* info = Info();

    if (bAdvance) {
        if (runner->stealDelay > 0 || runner->targetBase == target ||
            (runner->playerRole() == P::ePP_BATTER && runner->isJudgeResultWait) || !runner->isEnableRun ||
            (info && info->isFoul))
            return false;
        if (!other) {
            runner->SetMustReturn(false);
            return true;
        }
        if (Index(target) > 3) return true;
        if (listed != P::ePP_NONE && listed != runner->playerRole()) {
            if (other->targetBase == target)
                return bOverrunCheck &&
                       IsEnableRunAI(EnableRunCheck::not_reach_base_default, other, false, false);
        }
        if (Index(other->runState) == Index(target) + 8)
            return index == runnerIndex::Batter && target == MBaseType::Base1;
        if ((runner->runState == D::RunTo2B && other->runState == D::Return2B) ||
            (runner->runState == D::RunTo3B && other->runState == D::Return3B))
            return false;
        runner->SetMustReturn(false);
        return true;
    }

    if ((runner->isForce && !runner->isMustReturn) || runner->isSteal) return false;
    if (listed != P::ePP_NONE && listed != runner->playerRole()) {
        const RunnerAI* batter = offense->GetRunner(P::ePP_BATTER);
        if (!(listed == P::ePP_BATTER && (!batter || batter->isJudgeResultWait))) return false;
    }
    if (!other || other->isOut) return true;
    if (other->runState == runner->runState) return false;
    if (std::min(other->currentBase, other->targetBase) == runner->currentBase) return false;
    if (Index(other->runState) == Index(runner->currentBase) + 8) return false;
    if ((runner->runState == D::Return2B && other->runState == D::RunTo2B) ||
        (runner->runState == D::Return3B && other->runState == D::RunTo3B))
        return false;
    return true;
}

void AIFunc::IsEnableRunManual(MBaseType target, bool isAdvance) {
    if (isAdvance) {
        Verify_Advance(target);
    } else {
        Verify_Return(target);
    }
}

bool AIFunc::IsEnableRunCheckDistance(const RunnerAI* runner, bool isAdvance) {
    const float d = engine::Vector3::Distance(runner->GetPosition(), BasePos(Index(runner->currentBase) + 1));
    if (isAdvance) return d < RunnerConst(DefaultRunnerConstType::Advance_Input_Length);
    return d > RunnerConst(DefaultRunnerConstType::ReturnInputLength);
}

void AIFunc::Verify_Advance(MBaseType target) {
    OffenseManager* offense = Offense();
    if (!offense) return;
    const MBaseType before = Base(Index(target) - 1);
    RunnerAI* runner = offense->GetRunnerAIAheadToBase(before);
    if (!runner) runner = offense->GetRunner(offense->GetOnBaseRunner(before));
    if (!runner || runner->isOut || !runner->isEnableRun || runner->isCatchHold ||
        runner->runState == D::OnBaseH)
        return;
    bool counts = false, overrunCheck = false;
    if (runner->currState == runnerState::run && Index(target) >= 2 && Index(target) <= 4 &&
        Index(runner->runState) == Index(target) - 1) {
        counts = IsEnableRunCheckDistance(runner, true);
        overrunCheck = true;
    } else if (Index(runner->runState) == Index(target) + 7) {
        counts = true;
    }
    if (counts && IsEnableRun2TargetBase(ConvertPositionToRunnerIndex(runner->playerRole()), target, true,
                                         overrunCheck))
        offense->SetBaseRun(runner->playerRole(), target, runner_reach::none);
}

void AIFunc::Verify_Return(MBaseType target) {
    OffenseManager* offense = Offense();
    if (!offense) return;
    if (RunnerAI* runner = offense->GetRunnerAIAheadToBase(Base(Index(target) + 1))) {
        if (!IsEnableRunCheckDistance(runner, false) || runner->isOut) return;
        if (Index(target) >= 1 && Index(target) <= 3 && Index(runner->runState) == Index(target) + 1) {
            if (runner->currState == runnerState::run || runner->currState == runnerState::movestop) {
                if (IsEnableRun2TargetBase(ConvertPositionToRunnerIndex(runner->playerRole()), target, false,
                                           false)) {
                    offense->SetBaseRun(runner->playerRole(), target, runner_reach::none);
                    return;
                }
            } else if (runner->currState == runnerState::halfway) {
                runner->SetRunnerState(runnerState::halfway_return, 0, false);
                offense->SetChangeToBase(runner->playerRole(), false, runner->targetBase,
                                         runner->startBase());
                return;
            }
        }
    }
    if (RunnerAI* reserved = offense->GetNextBasePlayer(target); reserved && !reserved->isOut)
        reserved->SetNextBase(target);
}

// ---- base reaches and runs ----

bool AIFunc::IsValidBaseReach_HitResult(const RunnerAI* runner, bool isBallDead) {
    if (!runner) return false;
    const InfoContainer* info = Info();
    const HitResult r = info ? info->hitResult : HitResult::None;
    if (isBallDead) {
        if (r == HitResult::GroundDouble || r == HitResult::Homerun || runner->isOut) return false;
        return r != HitResult::HitByPitch;
    }
    if (r < HitResult::HitByPitch) {
        if (info && info->StealOrHoldOrWildPitch) return false;
        ReportBaseReach(runner);
        return true;
    }
    if (r == HitResult::Balls) return runner->isForce;
    return false;
}

bool AIFunc::IsValidBaseReach(RunnerAI* runner) {
    if (!runner) return false;
    if (!IsValidBaseReach_HitResult(runner, true)) return true;
    if (IsValidBaseReach_HitResult(runner, false)) return false;
    if (OutCount() >= 3) return false;
    OffenseManager* offense = Offense();
    const P role = runner->playerRole();
    if (role == P::ePP_BATTER) {
        if (runner->isJudgeResultWait || !runner->isBaseReach) return true;
        ReportBaseReach(runner);
        for (int slot = 3; slot >= 1 && offense; --slot) {
            RunnerAI* waiting = offense->GetRunner(offense->GetJudgewaitScoreRunner(slot));
            if (!waiting || waiting->runState != D::OnBaseH || !IsValidScore(waiting)) continue;
            waiting->SetRunDirection(D::RunToH);
            waiting->SetScore(true);
            offense->ResetJudgewaitScoreRunner(slot);
            ReportBaseReach(waiting);
            waiting->SetRunDirection(D::OnBaseH);
        }
        return true;
    }
    if (!Utility::IsRunner(role)) return true;
    const RunnerAI* batter = offense ? offense->GetRunner(P::ePP_BATTER) : nullptr;
    if (!batter) return true;
    const bool batterOnFirst = batter->currentBase >= MBaseType::Base1;
    if (!batter->isOut && !batterOnFirst) {
        if (runner->currentBase < MBaseType::BaseH) ReportBaseReach(runner);
        if (runner->currentBase >= MBaseType::BaseH && IsValidScore(runner)) {
            runner->SetScore(false);
            offense->SetJudgewaitScoreRunner(role);
        }
        return true;
    }
    if (!batter->isOut && batter->isJudgeResultWait) return true;
    if (runner->currentBase > MBaseType::Base3 && IsValidScore(runner)) runner->SetScore(true);
    ReportBaseReach(runner);
    return true;
}

bool AIFunc::IsValidScore(const RunnerAI* runner) {
    if (!runner || OutCount() >= 3 || runner->currentBase < MBaseType::BaseH || runner->isOut) return false;
    return !Utility::IsWorkOff(false);
}

bool AIFunc::IsValidScore(E_PLAYER_POSITION position) { return IsValidScore(Instance::GetRunner(position)); }

void AIFunc::Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION, bool isForce) {
    if (!isForce) return;
    for (int slot = 0; slot < 4; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetScore(false);
}

void AIFunc::Verify_CompleteRunner() {
    OffenseManager* offense = Offense();
    if (!offense) return;
    for (int slot = 1; slot <= 3; ++slot) {
        RunnerAI* runner = offense->GetRunner(offense->GetJudgewaitScoreRunner(slot));
        if (!runner) continue;
        const D kept = runner->runState;
        if (kept >= D::OnBase1B && kept <= D::OnBaseH) {
            runner->SetRunDirection(static_cast<D>(static_cast<int>(kept) - 8));
            if (kept == D::OnBaseH && OutCount() <= 2) runner->SetScore(true);
        }
        offense->ResetJudgewaitScoreRunner(slot);
        ReportBaseReach(runner);
        runner->SetRunDirection(kept);
    }
}

// ---- forces ----

void AIFunc::RefreshForcePlayer() {
    const BaseRunnerState bases = GetBaseRunnerState();
    const bool forced[4] = {true, true,
                            bases == BaseRunnerState::Base1B2B || bases == BaseRunnerState::BaseFull,
                            bases == BaseRunnerState::BaseFull};
    for (int slot = 0; slot < 4; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetForce(forced[slot]);
}

void AIFunc::RefreshForcePlayer_InPlay(E_PLAYER_POSITION position, bool isOut) {
    RunnerAI* runner = RunnerOf(position);
    if (!runner) return;
    const int slot = static_cast<int>(ConvertPositionToRunnerIndex(position));
    if (!isOut) {
        for (int behind = 0; behind < slot; ++behind) {
            const RunnerAI* other = Slot(behind);
            if (!other || other->isOut) {
                runner->SetForce(false);
                return;
            }
        }
        if (!runner->isAdvance || runner->isSteal) {
            runner->SetForce(false);
            return;
        }
        runner->SetForce(Index(runner->targetBase) == Index(runner->startBase()) + 1);
        return;
    }
    if (runner->isForce)
        for (int behind = 0; behind < slot; ++behind)
            if (RunnerAI* other = Slot(behind); other && other->isOut) other->SetForce(false);
    for (int ahead = slot + 1; ahead < 4; ++ahead)
        if (RunnerAI* other = Slot(ahead); other && !other->isOut) other->SetForce(false);
}

bool AIFunc::IsDoublePlay() {
    int count = 0;
    for (int slot = 0; slot < 4; ++slot)
        if (const RunnerAI* runner = Slot(slot); runner && runner->isOut && runner->isForce) ++count;
    return count > 1;
}

// ---- counts and look-ups ----

int AIFunc::GetRunnerCount(RunnerCountType type) {
    const bool withBatter = type == RunnerCountType::alive_include_batter || type == RunnerCountType::dead ||
                            type == RunnerCountType::score;
    int count = 0;
    for (int slot = withBatter ? 0 : 1; slot < 4; ++slot) {
        const RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        switch (type) {
            case RunnerCountType::normal:
                ++count;
                break;
            case RunnerCountType::alive:
            case RunnerCountType::alive_include_batter:
                count += !runner->isOut && !runner->isScore;
                break;
            case RunnerCountType::dead:
                count += runner->isOut;
                break;
            case RunnerCountType::score:
                count += runner->isScore;
                break;
            case RunnerCountType::running:
                count += IsRunning(runner->runState);
                break;
            default:
                break;
        }
    }
    return count;
}

bool AIFunc::IsEmptyRunner() { return !Slot(1) && !Slot(2) && !Slot(3); }

BaseRunnerState AIFunc::GetBaseRunnerState() {
    const bool first = Slot(1), second = Slot(2), third = Slot(3);
    if (first && second && third) return BaseRunnerState::BaseFull;
    if (first && second) return BaseRunnerState::Base1B2B;
    if (first && third) return BaseRunnerState::Base1B3B;
    if (second && third) return BaseRunnerState::Base2B3B;
    if (first) return BaseRunnerState::Base1B;
    if (second) return BaseRunnerState::Base2B;
    if (third) return BaseRunnerState::Base3B;
    return BaseRunnerState::None;
}

MBaseType AIFunc::GetFrontRunnerTargetBase() {
    const OffenseManager* offense = Offense();
    if (!offense) return MBaseType::None;
    for (int base = 4; base >= 1; --base)
        if (const RunnerAI* runner = offense->GetRunnerAIAheadToBase(Base(base));
            runner && !runner->isOut && !runner->isScore)
            return Base(base);
    return MBaseType::None;
}

RunnerAI* AIFunc::GetBaseAheadRunner(MBaseType b, bool bJudge) {
    OffenseManager* offense = Offense();
    if (!offense) return nullptr;
    switch (b) {
        case MBaseType::Base1: {
            const P listed = offense->aheadBaseRunner[1];
            if (listed != P::ePP_NONE) return offense->GetRunner(listed);
            if (const InfoContainer* info = Info(); info && info->StealOrHoldOrWildPitch) return nullptr;
            RunnerAI* batter = offense->GetRunner(P::ePP_BATTER);
            if (batter && !batter->isOut &&
                (batter->runState == D::OnBatterBox || batter->runState == D::RunTo1B))
                return batter;
            return nullptr;
        }
        case MBaseType::Base2:
        case MBaseType::Base3:
            return offense->GetRunner(offense->aheadBaseRunner[Index(b)]);
        case MBaseType::BaseH:
            return offense->GetRunnerByCurrentTargetBase(MBaseType::BaseH, bJudge);
        default:
            return nullptr;
    }
}

bool AIFunc::IsRunnerOut(E_PLAYER_POSITION position) {
    const RunnerAI* runner = RunnerOf(position);
    return !runner || runner->isOut;
}

bool AIFunc::IsRunnerTurnEnd() {
    const InfoContainer* info = Info();
    if (info && (info->hitResult == HitResult::Foul || info->hitResult == HitResult::BuntOut)) return true;
    for (int slot = 0; slot < 4; ++slot)
        if (const RunnerAI* runner = Slot(slot); runner && !runner->isOut && IsRunning(runner->runState))
            return false;
    return true;
}

bool AIFunc::IsAdvancedRun(const RunnerAI* runner, MBaseType checkBase, bool& isTurn, bool& isAdvance) {
    isAdvance = runner->currentBase < checkBase;
    const D state = runner->runState;
    if ((state >= D::RunTo1B && state <= D::RunToH) || state == D::OnBatterBox) {
        isTurn = !isAdvance;
    } else if (state >= D::Return1B && state <= D::Return3B) {
        isTurn = isAdvance;
    } else {
        isTurn = false;
    }
    return true;
}

runDirection AIFunc::GetNextRunState(runDirection state, bool bReturn) {
    switch (state) {
        case D::RunTo1B:
            return D::RunTo2B;
        case D::RunTo2B:
            return bReturn ? D::Return1B : D::RunTo3B;
        case D::RunTo3B:
            return bReturn ? D::Return2B : D::RunToH;
        case D::RunToH:
            return bReturn ? D::Return3B : D::OnBaseH;
        case D::Return1B:
            return bReturn ? D::RunTo2B : D::RunTo1B;
        case D::Return2B:
            return bReturn ? D::RunTo3B : D::RunTo2B;
        case D::Return3B:
            return bReturn ? D::RunToH : D::RunTo3B;
        case D::OnBatterBox:
            return D::RunTo1B;
        default:
            return state;
    }
}

runnerIndex AIFunc::ConvertPositionToRunnerIndex(E_PLAYER_POSITION position) {
    if (position == P::ePP_NONE) return runnerIndex::Destroy;
    const int role = static_cast<int>(position);
    if (role >= static_cast<int>(P::ePP_BATTER) && role <= static_cast<int>(P::ePP_RUNNER_3B))
        return static_cast<runnerIndex>(role - static_cast<int>(P::ePP_BATTER));
    return runnerIndex::IndexError;
}

bool AIFunc::IsStealScene() {
    const InfoContainer* info = Info();
    return !(info && info->outCount == 2 && info->strikeCount == 2 && info->ballCount == 3);
}

bool AIFunc::CheckFrontRunnerSteal(E_PLAYER_POSITION role) {
    if (role == P::ePP_RUNNER_3B) return true;
    const P next = static_cast<P>(static_cast<int>(role) + 1);
    if (!RunnerOf(next)) return true;
    const InfoContainer* info = Info();
    return info && info->GetIsSteal(next);
}

// ---- movers ----

engine::Vector3 AIFunc::CalcAccelDirection(bool isCurve, engine::Vector3 start, engine::Vector3 target) {
    const engine::Vector3 direction = (target - start).normalized();
    return isCurve ? engine::Quaternion::Euler(0, kAccelTurn, 0) * direction : direction;
}

// ---- catcher helpers ----

namespace {

// A rate's grid cell and its spare cell one further out.
void Cell(float rate, int& cell, int& spare) {
    if (rate > 1) {
        cell = 2;
        spare = 3;
    } else if (rate < 0) {
        cell = 0;
        spare = -1;
    } else {
        cell = spare = std::clamp(static_cast<int>(rate * 3), 0, 2);
    }
}

float SnapNearZero(float rate) { return rate > -0.15f && rate < 0 ? 0.0f : rate; }

}  // namespace

void AIFunc::GetCatcherCatchMotion(engine::Vector3 Pos, int& nMotion, int& nMotionEx, float& xRate,
                                   float& yRate) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const engine::Rect zone = info ? info->StrikeZoneSize() : InfoContainer().StrikeZoneSize();
    const float w = zone.width, h = zone.height;
    xRate = Pos.x > 0 ? (Pos.x + (w + 0.2f) * 0.5f) / (w + 0.2f) : SnapNearZero((Pos.x + w * 0.5f) / w);
    const float m = zone.y + h * 0.5f + 0.1f;
    yRate = Pos.y > m ? (Pos.y - m + (h + 0.25f) * 0.5f) / (h + 0.25f)
                      : SnapNearZero((Pos.y - m + (h + 0.15f) * 0.5f) / (h + 0.15f));
    int column = 0, spareColumn = 0, row = 0, spareRow = 0;
    Cell(xRate, column, spareColumn);
    Cell(yRate, row, spareRow);
    nMotion = GetCatchPos(GetCatcherMotionNo(column, row));
    bool outside = xRate < 0 || xRate > 1 || yRate < 0 || yRate > 1;
    nMotionEx = outside ? GetCatchPos(GetCatcherMotionNo(spareColumn, spareRow)) : nMotion;
}

int AIFunc::GetCatcherMotionNo(int x, int y) {
    static constexpr int kGrid[5][5] = {
        {17, 17, 16, 15, 15},  // below the zone
        {17, 9, 8, 7, 15},     // low
        {14, 6, 5, 4, 13},     // middle
        {12, 3, 2, 1, 10},     // high
        {12, 12, 11, 10, 10},  // above the zone
    };
    if (x < -1 || x > 3 || y < -1 || y > 3) return 1;
    return kGrid[y + 1][x + 1];
}

int AIFunc::GetCatchPos(int motion) { return motion >= 1 && motion <= 17 ? motion : 5; }

float AIFunc::GetCatcherCatchMotionTime(int motion) {
    int frames = 30;
    if (motion >= 1 && motion <= 9) frames = 17;
    switch (motion) {
        case 10:
            frames = 30;
            break;
        case 11:
            frames = 31;
            break;
        case 12:
            frames = 34;
            break;
        case 13:
        case 14:
            frames = 36;
            break;
        case 15:
            frames = 48;
            break;
        case 16:
            frames = 51;
            break;
        case 17:
            frames = 47;
            break;
        default:
            break;
    }
    return frames / 60.0f;
}

void AIFunc::GetFramingRate(float rateX, float rateY, float& framingX, float& framingY) {
    framingX = rateX > 0.7f ? rateX - 0.04f : (rateX < 0.2f ? rateX + 0.04f : rateX);
    framingY = rateY > 0.6f ? rateY - 0.04f : (rateY < 0.1f ? rateY + 0.04f : rateY);
}

float AIFunc::GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType) {
    bool backTurn = runType == 31 || runType == 32;
    return role == E_PLAYER_POSITION::ePP_P && !backTurn ? DDefine::Pitcher_Run_Rotate_Delay
                                                         : DDefine::Run_Rotate_Delay;
}

float AIFunc::GetRunStartRotateDuration(int runType) {
    return runType == 31 || runType == 32 ? DDefine::Fast_Run_Rotate_Duration : DDefine::Run_Rotate_Duration;
}

}  // namespace Zelt::Mechanism
