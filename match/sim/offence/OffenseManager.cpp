/*
 * Keeps the offence's four runner slots and turns match events such as hits, outs and received
 * base changes into targets and states of the runners in them. Beside the slots stand three tables
 * of roles: who holds a base, who heads for one and whose score awaits judgement. OUpdate moves
 * the shared clock and then updates the runners with it. A local order passes through SetBaseRun,
 * which sets target and state before a notice may be sent; a received one passes through
 * SetBaseRun_Network, which sends none and fits the runner's timing to the sender's.
 */
#include "match/sim/offence/OffenseManager.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/EnumName.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/OChangeToBaseInfo.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Zelt::Mechanism {
namespace {

using P = E_PLAYER_POSITION;

// Slot of a role: the batter 0, the runners on first to third 1-3; -1 for any other role.
int SlotOf(P position) {
    const int slot = static_cast<int>(AIFunc::ConvertPositionToRunnerIndex(position));
    return slot >= 0 && slot < 4 ? slot : -1;
}

// Home plate and beyond use entry 0 of the heading table.
int AheadIndex(MBaseType base) {
    // Negative bases pass through unchanged, so a caller must check the sign before indexing.
    const int index = static_cast<int>(base);
    return index >= 4 ? 0 : index;
}

// How far past its end a late state is moved, so that it ends on the next update.
constexpr float kLateMargin = 0.001f;

// Steps down by enum value, so it relies on the runner roles being consecutive. A result outside
// the four slots is harmless to GetRunner, which answers null for it.
P RoleBehind(P position) { return static_cast<P>(static_cast<int>(position) - 1); }

// Without an info container the control is None, so the three control queries at the end of the
// class all answer false.
MControlType OffenceControl() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->OffenseControlType : MControlType::None;
}

}  // namespace

void OffenseManager::Initialize() { Reset(true); }

// At a turn's end the runners keep their slots. Otherwise they are dropped, but only after each
// has been put back to wait and to his position, since the slot is the way to reach him here.
void OffenseManager::Reset(bool bTurnEnd) {
    isCatch = stealScene = isTagupScene = false;
    curTime = 0;
    for (int slot = 0; slot < 4; ++slot) {
        RunnerAI* runner = runnerAI[slot];
        if (runner) {
            runner->SetRunnerState(runnerState::wait, 0, true);
            Utility::ResetPosition(runner->GetActor());
            if (runner->motion) {
                runner->motion->SetBool(RunnerAIMotion::Param::bLeft, runner->isLeftHand());
            } else {
                AniParamFunc::SetBool(runner->GetActor(), "bLeft", runner->isLeftHand());
            }
        }
        // The slot number doubles as the base number, so each runner holds his own base again and
        // the batter has entry 0.
        onBaseRunner[slot] = runner ? runner->playerRole() : P::ePP_NONE;
        aheadBaseRunner[slot] = P::ePP_NONE;
        JudgewaitScoreRunner[slot] = P::ePP_NONE;
        if (!bTurnEnd) runnerAI[slot] = nullptr;
    }
    // Forces are worked out last, once the slots hold what the reset leaves in them.
    AIFunc::RefreshForcePlayer();
}

void OffenseManager::OUpdate() {
    // The clock moves before the loop, so all runners see the same time within one update.
    curTime += engine::Time::deltaTime();
    for (RunnerAI* runner : runnerAI)
        if (runner) runner->Update(curTime);
}

void OffenseManager::OnHitRunnerState(bool bFoul) {
    AIFunc::RefreshForcePlayer();
    // Keeps the outs as they stand at the hit. OnOut branches on this number and reads the live
    // count separately.
    if (const InfoContainer* info = Instance::INFO_CONTAINER()) currOutCount = info->outCount;
    stealScene = false;
    AIFunc::OnHitRunnerState(bFoul);
}

void OffenseManager::OnCatchRunnerState(bool bSuccessCatch) {
    isCatch = bSuccessCatch;
    AIFunc::OnCatchRunnerState(bSuccessCatch);
}

void OffenseManager::OnBunt(bool bBunt) {
    if (RunnerAI* batter = GetRunner(runnerIndex::Batter))
        AniParamFunc::SetBool(batter->GetActor(), "bBunt", bBunt);
}

void OffenseManager::OnHit() {
    ActorAnimation::AnimEvent().OnEvent(AnimatorEvent::Type::Hit);
    if (const InfoContainer* info = Instance::INFO_CONTAINER(); info && info->isBuntReady)
        AIFunc::SetBatterHitStep(batter_hitstep::swing, false);
}

void OffenseManager::OnRun() {
    RunnerAI* batter = GetRunner(runnerIndex::Batter);
    // A filled slot is not enough: the runner in it must still have the batter's role.
    if (!batter || batter->playerRole() != P::ePP_BATTER) return;
    ActorAnimation::AnimEvent().OnEvent(AnimatorEvent::Type::RunToFirstBase);
    // A batter already out gets the out reach as his end motion but no target, so no base change
    // is announced for him.
    if (batter->isOut) {
        batter->motion->SetRunEndMotion(runner_reach::base1_out, true);
        return;
    }
    SetBaseRun(batter, MBaseType::Base1, runner_reach::none);
}

// Marks the runner out, then settles the scores awaiting judgement, and last decides whether a
// batter without a base breaks off his run. How the scores are settled depends on the force, the
// outs at the hit and the live count.
void OffenseManager::OnOut(RunnerAI* runner) {
    if (!runner) return;
    if (runner->isOut) engine::Log::Error("주자가 이미 아웃처리가 되어있어서 잘못된 동작을 할 수도 있다.");
    runner->SetOut(true);
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const int outCount = info ? info->outCount : 0;
    const P role = runner->playerRole();
    if (runner->isForce && outCount == 2) AIFunc::Verify_NotScore_OnRunnerOut(role, true);
    if (!runner->isForce) {
        AIFunc::Verify_CompleteRunner();
    } else if (currOutCount < 2) {
        // With fewer than two outs at the hit, a forced out settles the waiting scores here only
        // when the slot behind is empty. For the runner of second that is the slot of first; if it
        // is filled, the list stays as it is.
        if (!GetRunner(RoleBehind(role))) {
            if (outCount == 2 && AIFunc::IsDoublePlay()) {
                ResetJudgewaitScoreRunner(-1);
            } else {
                AIFunc::Verify_CompleteRunner();
            }
        }
    } else if (currOutCount == 2) {
        // A forced out with two outs at the hit empties the whole waiting list.
        ResetJudgewaitScoreRunner(-1);
    } else {
        AIFunc::Verify_CompleteRunner();
    }

    // The rest concerns only a batter who holds no base. Strikeouts, bunt outs and caught fouls
    // leave before his run is touched.
    if (role != P::ePP_BATTER || runner->currentBase != MBaseType::None) return;
    const HitResult result = info ? info->hitResult : HitResult::None;
    if (result == HitResult::StrikeOut || result == HitResult::BuntOut) return;
    if (result == HitResult::FlyOut && info && info->isFoul) return;
    const float forceDist = RunnerMotionConstTBL::GetData(RunnerMotionConstType::Base1OutForceMotionDist);
    // Both conditions are needed to let him run on: a batter within the distance who has already
    // reached the base is stopped as well.
    if (runner->CalcDistance_Runner2Base(MBaseType::Base1) < forceDist && !runner->isBaseReach) return;
    // Too far from the base to play the reach there: he stops and plays his out motion now.
    runner->isUpdateState = false;
    runner->SetStopMove();
    runner->motion->SetRunEndMotion(runner_reach::base1_out, false);
    runner->motion->reachmotionDist = 0;
    runner->motion->onEndMotion = false;
    runner->motion->SetRunStepMotion(runner_runstep::end, true);
}

void OffenseManager::OnSafe(RunnerAI* runner) {
    if (runner) runner->SetOut(false);
}

void OffenseManager::RunnerRecord() {
    for (int slot = 1; slot < 4; ++slot)
        if (runnerAI[slot]) runnerAI[slot]->RecordRunnerInfo(curTime);
}

// Goes back to the moment of the hit. The runners of slots 1 to 3 are restored through
// RewindRunner, the counterpart of the recording in RunnerRecord; the batter is not recorded
// there, so he is placed at the default position for his batting side.
void OffenseManager::OnRewind() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info) curTime = info->hitTime;
    if (RunnerAI* batter = runnerAI[0]; batter && batter->model())
        batter->model()->SetPosition(Utility::GetDefaultPosition(P::ePP_BATTER, batter->isLeftHand()), true);
    for (int slot = 1; slot < 4; ++slot)
        if (runnerAI[slot]) runnerAI[slot]->RewindRunner();
    AIFunc::SetBatterHitStep(batter_hitstep::swing, true);
    // Runs last, when clock, positions and batter step are back, and takes the out count and the
    // forces anew.
    OnHitRunnerState(info && info->isFoul);
}

void OffenseManager::SetRunner(RunnerAI* runner) {
    if (!runner) return;
    const int slot = SlotOf(runner->playerRole());
    if (slot < 0) return;
    runnerAI[slot] = runner;
    // The slot serves as the base: the runner of second signs in on base 2. If that base already
    // has a holder, SetOnBaseRunner leaves the table as it is.
    SetOnBaseRunner(static_cast<MBaseType>(slot), runner->playerRole(), false, true);
    AIFunc::RefreshForcePlayer();
}

RunnerAI* OffenseManager::GetRunner(P position) const {
    const int slot = SlotOf(position);
    return slot >= 0 ? runnerAI[slot] : nullptr;
}

// Hides the actor and empties the slot without freeing the runner: the slot is a plain pointer,
// and the object is held by its Actor's aiRunner.
void OffenseManager::DestroyRunner(P position) {
    const int slot = SlotOf(position);
    if (slot < 0) return;
    if (RunnerAI* runner = runnerAI[slot]; runner && runner->GetActor()) runner->GetActor()->SetActive(false);
    runnerAI[slot] = nullptr;
}

void OffenseManager::ClearRunner() {
    DestroyRunner(P::ePP_RUNNER_1B);
    DestroyRunner(P::ePP_RUNNER_2B);
    DestroyRunner(P::ePP_RUNNER_3B);
}

// Moves a runner to the slot of his new role; ePP_NONE as the goal just empties the old slot.
// Whoever is in the goal slot is overwritten, so runners who move up together must be handled from
// the front, third before second before first.
void OffenseManager::RefreshRunnerRole(P src, P dst, bool) {
    // Without this exit, clearing the old slot further down would wipe the runner out of the slot
    // he was just put in.
    if (src == dst) return;
    const int from = SlotOf(src);
    if (dst == P::ePP_NONE) {
        if (from >= 0) runnerAI[from] = nullptr;
        return;
    }
    const int to = SlotOf(dst);
    if (from < 0 || to < 0) return;
    RunnerAI* runner = runnerAI[from];
    runnerAI[to] = runner;
    runnerAI[from] = nullptr;
    if (runner) {
        runner->SetPlayerRole(dst);
        if (ActorObject* model = runner->model(); model && model->gameObject)
            model->gameObject->SetName(std::string(EnumToName(dst)));
    }
    onBaseRunner[to] = dst;
}

// Gives a runner an order from this side. Target and state are set before the notice, because the
// notice reads direction and end time from the runner.
void OffenseManager::SetBaseRun(RunnerAI* runner, MBaseType targetBase, runner_reach motion) {
    if (!runner) return;
    // Repeating the present target does nothing, except from halfway, where the same base still
    // has to start a run.
    if (targetBase == runner->targetBase && runner->currState != runnerState::halfway) return;
    // A runner who started from second can't be sent to first.
    if (targetBase < runner->startBase()) return;
    bool isTurn = false, isAdvance = false;
    AIFunc::IsAdvancedRun(runner, targetBase, isTurn, isAdvance);
    runner->isAdvance = isAdvance && runner->currState != runnerState::halfway_return;
    runner->SetTargetBase(targetBase, false);
    if (isTurn) {
        // A turning runner is registered under his new base at once, which also raises the
        // defence's RunnerRun event.
        SetAheadBaseRunner(runner->playerRole(), targetBase, false, false);
        runner->SetRunnerState(runnerState::turn, 0, false);
    } else {
        // SetRunnerState replaces the state, so the old one is kept to decide on the notice.
        // Starts from wait, lead or run stay unannounced; starts from other states and all turns
        // go on to SetChangeToBase.
        const runnerState before = runner->currState;
        runner->SetRunnerState(runnerState::run, 0, false);
        if (motion != runner_reach::none) runner->motion->SetReachMotion(motion, false, false);
        // Runs that start on the batted ball itself are derived by both clients alike.
        if (before == runnerState::wait || before == runnerState::lead || before == runnerState::run) return;
    }
    SetChangeToBase(runner->playerRole(), false, targetBase, runner->startBase());
}

void OffenseManager::SetBaseRun(runnerIndex index, MBaseType targetBase, runner_reach motion) {
    SetBaseRun(GetRunner(index), targetBase, motion);
}

void OffenseManager::SetBaseRun(P position, MBaseType targetBase, runner_reach motion) {
    SetBaseRun(GetRunner(position), targetBase, motion);
}

// The duty to return is marked in every case, but the state changes now only for a runner whom
// IsStealStopState accepts.
void OffenseManager::SetReturnRunner(RunnerAI* runner, bool) {
    if (!runner) return;
    runner->SetMustReturn(true);
    if (AIFunc::IsStealStopState(runner, true)) runner->SetRunnerState(runnerState::returnbase, 0, false);
}

void OffenseManager::SetReturnRunner(bool isTagup) {
    for (int slot = 1; slot < 4; ++slot) SetReturnRunner(runnerAI[slot], isTagup);
}

// Sends nobody back with two outs, nor a runner whom IsStealStopState accepts; SetReturnRunner
// covers that one. A halfway runner only changes state, while the others get an ordinary run to
// their start base.
void OffenseManager::SetReturnBase(RunnerAI* runner) {
    if (!runner) return;
    if (const InfoContainer* info = Instance::INFO_CONTAINER(); info && info->outCount == 2) return;
    if (AIFunc::IsStealStopState(runner, true)) return;
    if (runner->currState == runnerState::halfway) {
        runner->SetRunnerState(runnerState::halfway_return, 0, false);
        return;
    }
    SetBaseRun(runner, runner->startBase(), runner_reach::none);
}

// Frees targetBase by sending back the runner behind, and returns false when nobody was ordered
// back. Called for the runner of third and base 3, it turns back a runner of second heading there,
// after the inner call has done the same to a runner of first heading for base 2. A forced runner
// or one running to first ends the chain.
bool OffenseManager::ForceBackRun_PrevRunner(P position, MBaseType targetBase) {
    RunnerAI* self = GetRunner(position);
    RunnerAI* behind = GetRunner(RoleBehind(position));
    if (!self || !behind || behind->targetBase != targetBase || behind->runState == runDirection::RunTo1B ||
        targetBase == MBaseType::Base1 || behind->isForce)
        return false;
    // Goes first, so that those further behind are turned before this one needs his base again.
    // The result is ignored, because he returns whether or not anyone had to make room.
    ForceBackRun_PrevRunner(RoleBehind(position), static_cast<MBaseType>(static_cast<int>(targetBase) - 1));
    SetBaseRun(behind, behind->currentBase, runner_reach::none);
    return true;
}

// Applies a base change received from the other side and chooses run, reach, turn or
// halfway_return as the next state. That state must be entered before AlignToSender, which
// measures its end time.
void OffenseManager::SetBaseRun_Network(P eType, MBaseType targetBase, engine::Vector3 pos,
                                        MBaseType pathStartBase, float eventTime, float endTime) {
    RunnerAI* runner = GetRunner(eType);
    if (!runner) return;
    bool isTurn = false, isAdvance = false;
    AIFunc::IsAdvancedRun(runner, targetBase, isTurn, isAdvance);
    runner->isAdvance = runner->currentBase < targetBase;
    runner->SetTargetBase(targetBase, false);
    runnerState next = runnerState::run;
    float remain = 0;
    // The curve needs a target at least two bases past the start of the path: first to third
    // qualifies (1 + 1 < 3), first to second does not (1 + 1 < 2 is false).
    if (!isTurn) {
        // A runner who has not begun to run here (the other's change came in the same read as the
        // hit) has no run to mark as curved: the run state below starts it.
        const bool curveHint = static_cast<int>(pathStartBase) + 1 < static_cast<int>(targetBase) &&
                               runner->runnerMove && runner->runnerMove == runner->curve_move.get() &&
                               std::fabs(eventTime - runner->stateTime) < 0.3f;
        // SetTargetBase has just been called, so a lower target here means that it did not take
        // the received base; that base is kept in reserveBase instead.
        if (runner->targetBase < targetBase) {
            // He was running forward, so the received base is his further one: he arrives and runs on.
            runner->SetStopMove();
            runner->reserveBase = targetBase;
            if (runner->model()) runner->model()->SetPosition(pos, true);
            next = runnerState::reach;
            // Time since the sender's event: stamped 10.0 and handled at 10.2, it is 0.2. The
            // other cases pass 0.
            remain = curTime - eventTime;
        } else if (curveHint) {
            runner->SetCurveMove_Network();
        }
    } else if (runner->currState == runnerState::halfway ||
               runner->currState == runnerState::halfway_return) {
        // Unlike the turn below, this neither moves him to the sender's position nor registers a
        // heading.
        next = runnerState::halfway_return;
    } else {
        SetAheadBaseRunner(eType, runner->targetBase, false, false);
        if (runner->model()) runner->model()->SetPosition(pos, true);
        next = runnerState::turn;
    }
    runner->SetRunnerState(next, remain, false);
    AlignToSender(runner, eventTime, endTime);
}

// The runner's state ends together with the sender's: his progress runs faster or slower until
// the sender's end time, at most MultiCalibTime_Max times as fast.
void OffenseManager::AlignToSender(RunnerAI* runner, float eventTime, float endTime) {
    // With the clock at 10, a local end of 13 and a sender's end of 12, the factor below is 3 / 2
    // = 1.5. With a local end of 9 it would be negative and is raised to 0.
    const float localEnd = runner->GetStateEndTime(curTime);
    // This exit also guarantees a positive divisor for the factor below.
    if (endTime <= curTime) {
        // The sender's state is over: his ends on the next update.
        runner->SetTime(localEnd - runner->stateTime + (curTime - endTime) + kLateMargin);
        return;
    }
    // A runner already through his state waits for the sender instead of running backwards.
    float factor = std::max(0.0f, (localEnd - curTime) / (endTime - curTime));
    if (factor > MultiCalibTime_Max) {
        // Above the cap, speed alone can't close the gap, so his time is set as well before the
        // capped factor is passed on.
        runner->SetTime((endTime - eventTime) / MultiCalibTime_Max - (endTime - curTime));
        factor = MultiCalibTime_Max;
    }
    runner->isSync = false;
    runner->SetMultiSync(factor, endTime);
}

// Sends the runner's present position, direction and end time, so target and state must be set
// beforehand. If the actor, a valid model, the runner or the callback manager is missing, nothing
// is sent.
void OffenseManager::SetChangeToBase(P position, bool, MBaseType targetBase, MBaseType pathStartBase) {
    Actor* actor = Instance::GetActor(position);
    if (!actor || !actor->model || !actor->model->isValid() || !actor->aiRunner) return;
    RunnerAI* runner = actor->aiRunner.get();
    OChangeToBaseInfo notice(position, actor->model->GetPosition(), runner->runState, targetBase,
                             pathStartBase, curTime, runner->GetStateEndTime(curTime));
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
        callbacks->OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(notice);
}

// ePP_NONE addresses all runners, any other role only its own.
void OffenseManager::SetEnableRun(bool isEnable, P position) {
    for (RunnerAI* runner : runnerAI)
        if (runner && (position == P::ePP_NONE || runner->playerRole() == position))
            runner->SetEnableRun(isEnable);
}

// Blocks the runner of the given role and lets the others run. A role without a slot gives -1,
// which matches no slot, so then every runner is enabled.
void OffenseManager::SetEnableRun_Throw(P playerRole, MBaseType targetBase) {
    const int thrownAt = SlotOf(playerRole);
    for (int slot = 0; slot < 4; ++slot) {
        RunnerAI* runner = runnerAI[slot];
        if (!runner) continue;
        if (slot != thrownAt) {
            runner->SetEnableRun(true);
            continue;
        }
        // A runner whose stealDelay isn't 0 keeps his target but is blocked all the same.
        if (runner->stealDelay == 0) runner->SetTargetBase(targetBase, false);
        runner->SetEnableRun(false);
    }
}

void OffenseManager::SetRunnerCatchHold(bool bActive, runnerIndex index) {
    // Total stands for the three base runners and leaves the batter out.
    if (index == runnerIndex::Total) {
        for (int slot = 1; slot < 4; ++slot)
            if (runnerAI[slot]) runnerAI[slot]->SetCatchHold(bActive);
        return;
    }
    if (RunnerAI* runner = GetRunner(index)) runner->SetCatchHold(bActive);
}

// Signs a role in on a base or off it. Signing off goes by role alone and ignores targetBase;
// signing in needs an empty entry, so the former holder has to be signed off first.
void OffenseManager::SetOnBaseRunner(MBaseType targetBase, P position, bool isIgnore, bool isReg) {
    if (isIgnore) return;
    int held = -1;
    for (int i = 0; i < 4; ++i)
        if (onBaseRunner[i] == position) held = i;
    if (!isReg) {
        if (held >= 0) onBaseRunner[held] = P::ePP_NONE;
        return;
    }
    const int base = static_cast<int>(targetBase);
    if (base < 0 || base > 3 || onBaseRunner[base] != P::ePP_NONE) return;
    // The old entry is cleared only after the new base has passed its checks, so a refused call
    // leaves him where he was.
    if (held >= 0) onBaseRunner[held] = P::ePP_NONE;
    onBaseRunner[base] = position;
}

P OffenseManager::GetOnBaseRunner(MBaseType targetBase) const {
    const int base = static_cast<int>(targetBase);
    return base >= 0 && base < 4 ? onBaseRunner[base] : P::ePP_NONE;
}

// Removes the role's old heading first, so he never heads for two bases, and then takes the new
// entry even from another runner. With isInit only the removal happens.
void OffenseManager::SetAheadBaseRunner(P position, MBaseType targetBase, bool isInit, bool isReturn) {
    for (P& entry : aheadBaseRunner)
        if (entry == position) entry = P::ePP_NONE;
    if (isInit) return;
    const int index = AheadIndex(targetBase);
    if (index < 0) return;
    aheadBaseRunner[index] = position;
    // A return is recorded without telling the defence. For other headings the event carries the
    // base's own number, though bases from 4 up share entry 0.
    if (isReturn) return;
    if (EventManager* events = Instance::EVENT_MANAGER())
        events->OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerRun, static_cast<int>(targetBase));
}

// Answers with a table index, so a runner heading home gives 0 and not 4; -1 means he heads
// nowhere.
int OffenseManager::GetRunnerAheadToBase(P position) const {
    for (int i = 0; i < 4; ++i)
        if (aheadBaseRunner[i] == position) return i;
    return -1;
}

P OffenseManager::GetRunnerAheadToBase(MBaseType targetBase) const {
    if (static_cast<int>(targetBase) >= 4) return aheadBaseRunner[0];
    // After a hit the batter counts as heading for first even before he is registered: while he is
    // in the box and not out, or while he runs there, out or not.
    if (targetBase == MBaseType::Base1 && aheadBaseRunner[1] == P::ePP_NONE) {
        const InfoContainer* info = Instance::INFO_CONTAINER();
        const RunnerAI* batter = runnerAI[0];
        if (info && info->isHit && batter &&
            ((!batter->isOut && batter->runState == runDirection::OnBatterBox) ||
             batter->runState == runDirection::RunTo1B))
            return P::ePP_BATTER;
    }
    const int index = static_cast<int>(targetBase);
    return index >= 0 ? aheadBaseRunner[index] : P::ePP_NONE;
}

RunnerAI* OffenseManager::GetRunnerAIAheadToBase(MBaseType targetBase) const {
    const P role = GetRunnerAheadToBase(targetBase);
    return role == P::ePP_NONE ? nullptr : GetRunner(role);
}

RunnerAI* OffenseManager::GetRunnerByCurrentTargetBase(MBaseType currBase, bool isJudge) const {
    if (currBase != MBaseType::BaseH) {
        const int base = static_cast<int>(currBase);
        for (RunnerAI* runner : runnerAI) {
            if (!runner) continue;
            const int state = static_cast<int>(runner->runState);
            // Three direction values belong to each base, four apart: for second base 2, 6 and 10
            // match.
            if (state == base || state == base + 4 || state == base + 8) return runner;
        }
        return nullptr;
    }
    RunnerAI* lastScored = nullptr;
    // For home the search goes from third back to the batter, and the first one not out who hasn't
    // scored yet wins.
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = runnerAI[slot];
        if (!runner || runner->isOut) continue;
        if (runner->runState != runDirection::RunToH && runner->runState != runDirection::OnBaseH) continue;
        if (!runner->isScore) return runner;
        // Overwritten on the way down: with scorers in slots 3 and 1, the one in slot 1 remains.
        if (isJudge) lastScored = runner;
    }
    if (lastScored) return lastScored;
    // With no candidate left, a stealing runner in the slot of third is taken for home.
    RunnerAI* third = runnerAI[3];
    return third && third->isSteal ? third : nullptr;
}

// If two runners reserve the same base, the one in the lower slot is returned.
RunnerAI* OffenseManager::GetNextBasePlayer(MBaseType nextBase) const {
    for (RunnerAI* runner : runnerAI)
        if (runner && runner->reserveBase == nextBase) return runner;
    return nullptr;
}

// Each role waits in the entry of its own slot and only once, so the runner of third is found
// under index 3.
void OffenseManager::SetJudgewaitScoreRunner(P addPosition) {
    if (addPosition == P::ePP_NONE) return;
    for (P entry : JudgewaitScoreRunner)
        if (entry == addPosition) return;
    const int slot = SlotOf(addPosition);
    if (slot >= 0) JudgewaitScoreRunner[slot] = addPosition;
}

// Index -1 clears every entry; any other index outside 0 to 3 is ignored.
void OffenseManager::ResetJudgewaitScoreRunner(int index) {
    if (index == -1) {
        JudgewaitScoreRunner.fill(P::ePP_NONE);
    } else if (index >= 0 && index < 4) {
        JudgewaitScoreRunner[index] = P::ePP_NONE;
    }
}

P OffenseManager::GetJudgewaitScoreRunner(int index) const {
    return index >= 0 && index < 4 ? JudgewaitScoreRunner[index] : P::ePP_NONE;
}

bool OffenseManager::IsAIControl() const { return OffenceControl() == MControlType::AI; }
bool OffenseManager::IsPlayerControl() const { return OffenceControl() == MControlType::Player; }
bool OffenseManager::IsReplayRecording() const { return OffenceControl() == MControlType::Replay_Recording; }

}  // namespace Zelt::Mechanism
