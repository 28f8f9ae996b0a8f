/*
 * Turns the events of a play, such as a hit, a catch or a dead ball, into states and target bases
 * for the batter and runners held by the offence manager. The handlers branch on the hit's catch
 * type and pass doubtful advances to IsEnableRunAI, where a Verify step supplies what is weighed
 * against the defence's time. Base reaches and scores are judged separately, and a run can be held
 * back until the batter's own result is known. State lives in the managers and runners, so the
 * order of the setter calls matters. Swing timing and catcher motions are worked out here too.
 */
#include "match/sim/offence/AIFunc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "match/ball/BallPhysics.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAttributeType.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/IFielder.h"
#include "match/sim/core/AI_REPORT.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/IDefence.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Option.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/sim/offence/RunnerAIMotion.h"
#include "match/situation/DDefine.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/StealType.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/GameGlobal.h"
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
// Without an info container the count reads 0, so the tests for two or three outs simply fail.
int OutCount() { return Info() ? Info()->outCount : 0; }
// Slot 0 is the batter and slots 1 to 3 are the runners who began the play on those bases. Callers
// take null to mean that nobody is there.
RunnerAI* Slot(int slot) {
    const OffenseManager* offense = Offense();
    return offense ? offense->GetRunner(static_cast<runnerIndex>(slot)) : nullptr;
}
RunnerAI* RunnerOf(P role) {
    const OffenseManager* offense = Offense();
    return offense ? offense->GetRunner(role) : nullptr;
}
int Index(MBaseType b) { return static_cast<int>(b); }
int Index(runDirection d) { return static_cast<int>(d); }
// The cast checks no range, so a caller that steps to the next base has to know that there is one.
MBaseType Base(int b) { return static_cast<MBaseType>(b); }
engine::Vector3 BasePos(int b) { return Utility::GetBasePos(Base(b)); }
float RunnerConst(DefaultRunnerConstType t) { return DefaultRunnerConstTBL::GetData(t); }

// The report names the role and passes no base. Code that reports a held run first switches the
// runner's direction to the running one and restores it afterwards, so the direction at the moment
// of this call matters.
void ReportBaseReach(const RunnerAI* runner) {
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER())
        callbacks->OnJudgeReport(AI_REPORT::eAR_ATTACKER_BASE_REACH, runner->playerRole(), MBaseType::None);
}

// Takes in values 1 to 7, the runs and the returns. None, the batter's box and the on-base values
// 8 to 12 fall outside, so the test depends on the enum's order.
bool IsRunning(D state) { return state >= D::RunTo1B && state <= D::Return3B; }

// A runner walking back to tag up or to his base stands on it by his run direction before he
// is there, and one sent back from home plate keeps the direction of home; his leg is what says
// he is still on his way.
bool IsOnWayToBase(const RunnerAI& runner) {
    switch (runner.currState) {
        case runnerState::run:
        case runnerState::returnbase:
        case runnerState::tagup:
        case runnerState::halfway_return:
        case runnerState::stealcancel_return:
            // All three must hold: there is a mover, it has not ended and it has time left. A leg
            // whose time has run down to 0 counts as finished even if its end flag is not set.
            return runner.runnerMove && !runner.runnerMove->moveEnd && runner.moveRemainTime() > 0;
        default:
            return false;
    }
}

}  // namespace

// ---- situation handlers: orders of the plays ----

namespace {

// Slots 3, 2, 1: the runners on third, second and first, the lead runner first.
constexpr int kBaseSlotsFromThird[] = {3, 2, 1};

// Sends the runners on without weighing them against the defence, for plays where waiting gains
// nothing. The lead runner goes first, so a base's own runner has his order before the one behind
// is aimed at that base.
void RunOneBase(OffenseManager& offense) {
    offense.SetBaseRun(runnerIndex::Runner3B, MBaseType::BaseH, runner_reach::none);
    offense.SetBaseRun(runnerIndex::Runner2B, MBaseType::Base3, runner_reach::none);
    offense.SetBaseRun(runnerIndex::Runner1B, MBaseType::Base2, runner_reach::none);
}

// Counts from the start base, not the current one, so a repeated call in the same play gives the
// same target: a start base of 1 gives 2 each time. The runner must not be null.
void RunToNextBase(OffenseManager& offense, RunnerAI* runner) {
    offense.SetBaseRun(runner, Base(Index(runner->startBase()) + 1), runner_reach::none);
}

// While the flag is set, IsEnableRun2TargetBase refuses the batter an advance, and
// IsValidBaseReach settles no run that depends on him, even if he already stands on first.
void SetBatterJudgeWait(bool wait) {
    if (RunnerAI* batter = Slot(0)) batter->SetJudgeResultWait(wait);
}

// Matches by number, so a catch type inserted before or among the first six would change what
// counts as a fly.
bool IsFlyType(C t) { return static_cast<int>(t) >= 1 && static_cast<int>(t) <= 6; }

// The infield line drive is left out, so it opens no tag-up scene in CheckState_Tagup.
bool IsCatchableFly(C t) {
    return t == C::EasyInfieldFly || t == C::HardInfieldFly || t == C::EasyOutfieldFly_Short ||
           t == C::EasyOutfieldFly_Long || t == C::HardOutfieldFly;
}

}  // namespace

void AIFunc::OnEnterPitchAndSteal() {
    for (int slot = 1; slot < 4; ++slot) SetRunnerRunStep(Slot(slot), runner_runstep::wait);
}

void AIFunc::SetRunnerRunStep(RunnerAI* runner, runner_runstep step) {
    if (!runner || !runner->motion) return;
    // The wait step resets the lead animation directly, while the three later steps go through the
    // run-step motion. The total value falls to the default and changes nothing.
    switch (step) {
        case runner_runstep::wait:
            AniParamFunc::SetBool(runner->GetActor(), "bLead", false);
            runner->motion->SetLeadAction(1);
            break;
        case runner_runstep::cast_run:
        case runner_runstep::run:
        case runner_runstep::end:
            runner->motion->SetRunStepMotion(step, true);
            break;
        default:
            break;
    }
}

// The base number becomes a role by adding ePP_BATTER; a base outside 1 to 3 is dropped. The lead
// is the table's distance lengthened or shortened by the runner's own stat.
void AIFunc::SetAILeadPosition(int base) {
    RunnerAI* runner = RunnerOf(static_cast<P>(base + static_cast<int>(P::ePP_BATTER)));
    if (!runner || base < 1 || base > 3) return;
    runner->SetLeadPosition(
        RunnerConst(DefaultRunnerConstType::BaseLeadOffDistance) + runner->GetAttrib(A::R_AddDist_Lead),
        false);
}

void AIFunc::OnPitcherThrowMotionStart(bool bHold) {
    OffenseManager* offense = Offense();
    InfoContainer* info = Info();
    if (!offense || !info) return;
    offense->StartTimer();
    // The order from third to first is needed because a runner may steal only if the man directly
    // ahead is going too. With the bases full and only second and first flagged, second is refused
    // because third stays, his flag is cleared, and first is then refused as well.
    for (int slot : kBaseSlotsFromThird) {
        const P role = static_cast<P>(slot + static_cast<int>(P::ePP_BATTER));
        const StealType steal = static_cast<StealType>(slot - 1);
        RunnerAI* runner = offense->GetRunner(role);
        if (!runner) {
            info->SetIsSteal(steal, false);
            continue;
        }
        if (info->GetIsSteal(role)) {
            if (CheckFrontRunnerSteal(role)) {
                // On a hold every stealing runner gets the same RunnerHoldDelay; otherwise the
                // delay depends on which steal it is.
                SetStealState(role, true, bHold ? info->RunnerHoldDelay : info->GetStealDelayTime(steal));
                continue;
            }
            info->SetIsSteal(steal, false);
        }
        if (runner->currState != runnerState::lead) runner->SetRunnerState(runnerState::lead, 0, false);
    }
}

// Starts a steal only; a call with isSteal false does nothing and cancels nothing. The force and
// base-reach marks are dropped first, since the runner leaves his base by choice, and he is listed
// under the base after his start base, which is how the look-ups by target base find him.
void AIFunc::SetStealState(E_PLAYER_POSITION position, bool isSteal, float delayTime) {
    RunnerAI* runner = RunnerOf(position);
    OffenseManager* offense = Offense();
    if (!runner || !isSteal || !offense) return;
    offense->SetStealScene(true);
    runner->SetStealDelay(delayTime);
    runner->SetForce(false);
    runner->SetBaseReach(false);
    offense->SetAheadBaseRunner(position, Base(Index(runner->startBase()) + 1), false, false);
    runner->SetRunnerState(runnerState::steal, 0, false);
}

// Looks at second and first only and reads the kind of lead back from the actor's animation
// parameter, not from the runner. A runner who is really stealing is left alone.
void AIFunc::FakeStealAction() {
    for (int slot : {2, 1}) {
        RunnerAI* runner = Slot(slot);
        if (runner && !runner->isSteal && AniParamFunc::GetInt(runner->GetActor(), "LeadType") == 3)
            runner->SetRunnerState(runnerState::returnbase, 0, false);
    }
}

void AIFunc::SetRunnerLeadReturn() {
    for (int slot = 1; slot < 4; ++slot)
        if (RunnerAI* runner = Slot(slot); runner && !runner->isSteal)
            runner->SetRunnerState(runnerState::returnbase, 0, false);
}

// Steal delays are cleared before any runner gets an order, and the steal info is reset once the
// orders are out. When CheckState_Not_HitState ends the play early, for a foul or a pitch that was
// not hit, neither step is reached.
void AIFunc::OnHitRunnerState(bool bFoul) {
    InfoContainer* info = Info();
    if (!info) return;
    const C t = info->hitBallCatchType;
    if (!CheckState_Not_HitState(t, bFoul)) return;
    CheckState_Common();
    switch (t) {
        case C::EasyInfieldFly:
        case C::HardInfieldFly:
        case C::InfieldLineDrive:
        case C::EasyOutfieldFly_Short:
        case C::EasyOutfieldFly_Long:
        case C::HardOutfieldFly:
            HitState_FlyBall(t);
            break;
        case C::EasyInfieldGround:
        case C::HardInfieldGround:
        case C::WildPitch:
            HitState_GroundBall(t);
            break;
        case C::InfieldGroundHit:
        case C::OutfieldHit_Short:
        case C::OutfieldHit_Long:
            HitState_Hit(t);
            break;
        case C::HomeRun:
            HitState_HomeRun(t);
            break;
        default:
            break;
    }
    info->ResetStealInfo();
}

// True tells the caller to go on to the hit handlers. A wild pitch passes although no ball was hit
// and is then run like a ground ball. Other pitches without a hit send the runners back from here,
// and a foul is also finished here.
bool AIFunc::CheckState_Not_HitState(HITBALL_CATCH_TYPE t, bool bFoul) {
    const InfoContainer* info = Info();
    if (!info || !info->isHit) {
        if (t == C::WildPitch) return true;
        CheckState_NonHit();
        return false;
    }
    if (bFoul) {
        CheckState_Foul(t);
        return false;
    }
    return true;
}

void AIFunc::CheckState_Common() {
    // The delays have to be recorded before the next loop sets them to 0, or there would be
    // nothing but 0 left to record.
    for (int slot = 1; slot < 4; ++slot)
        if (RunnerAI* runner = Slot(slot); runner && runner->isSteal) runner->RecordRewindStealDelay();
    // A delay above 0 makes IsEnableRun2TargetBase refuse an advance, so it must be gone before
    // anyone is sent. The batter is included.
    for (int slot = 0; slot < 4; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetStealDelay(0);
}

void AIFunc::CheckState_NonHit() {
    for (int slot = 1; slot < 4; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetRunnerState(runnerState::returnbase, 0, false);
}

// A foul fly can still be caught, so the batter's result waits. The runners are handled as on a
// dead ball whatever the type.
void AIFunc::CheckState_Foul(HITBALL_CATCH_TYPE t) {
    if (IsFlyType(t)) SetBatterJudgeWait(true);
    OnBallDead();
}

void AIFunc::OnBallDead() {
    for (int slot : kBaseSlotsFromThird) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        // A stealing runner is stopped with his start base as target, set before the state
        // changes, while the others get the ordinary return.
        if (runner->isSteal) {
            runner->SetTargetBase(runner->startBase(), false);
            runner->SetRunnerState(runnerState::movestop, 0, false);
        } else {
            runner->SetRunnerState(runnerState::returnbase, 0, false);
        }
    }
}

void AIFunc::HitState_FlyBall(HITBALL_CATCH_TYPE t) {
    OffenseManager* offense = Offense();
    if (!offense) return;
    // With two outs a caught fly ends the inning, so holding the runners back gains nothing. They
    // go at once and only the batter's result waits for the catch.
    if (offense->currOutCount == 2) {
        RunOneBase(*offense);
        SetBatterJudgeWait(true);
        return;
    }
    // Verify_Advance turns down a manual advance for a runner on catch hold. CatchState_FlyBall
    // lifts the hold runner by runner.
    offense->SetRunnerCatchHold(true, runnerIndex::Total);
    CheckState_Tagup(t);
    switch (t) {
        case C::EasyInfieldFly:
        case C::HardInfieldFly:
            offense->SetReturnRunner(false);
            break;
        case C::InfieldLineDrive:
            offense->SetReturnRunner(true);
            break;
        case C::EasyOutfieldFly_Short:
        case C::EasyOutfieldFly_Long:
        case C::HardOutfieldFly:
            OnTagUpMove();
            break;
        default:
            break;
    }
}

void AIFunc::CheckState_Tagup(HITBALL_CATCH_TYPE t) {
    OffenseManager* offense = Offense();
    if (!offense) return;
    // The scene is closed first so that a mark from an earlier play cannot carry over. When it is
    // opened again, running is disabled until CatchState_Common enables it, whether the ball is
    // caught or missed.
    offense->SetTagupScene(false);
    if (offense->currOutCount <= 1 && IsCatchableFly(t)) {
        offense->SetTagupScene(true);
        offense->SetEnableRun(false, P::ePP_NONE);
    }
}

// Third tags up without a check. Second tags up only if the fly check says he can make it and
// otherwise goes halfway, as first does. IsStealStopState is called here for what it does to a
// stealing runner; its answer is not used.
void AIFunc::OnTagUpMove() {
    if (RunnerAI* third = Slot(3)) third->SetRunnerState(runnerState::tagup, 0, false);
    if (RunnerAI* second = Slot(2)) {
        if (IsEnableRunAI(EnableRunCheck::on_flyball, second, false, true)) {
            second->SetRunnerState(runnerState::tagup, 0, false);
        } else {
            IsStealStopState(second, false);
            second->SetRunnerState(runnerState::halfway, 0, false);
        }
    }
    if (RunnerAI* first = Slot(1)) {
        IsStealStopState(first, false);
        first->SetRunnerState(runnerState::halfway, 0, false);
    }
}

// With two outs every runner goes. With fewer, those who pass the ground-ball check go and the
// rest return to their base. Without a batter in slot 0 no orders are given.
void AIFunc::HitState_GroundBall(HITBALL_CATCH_TYPE) {
    OffenseManager* offense = Offense();
    if (!offense || !Slot(0)) return;
    SetBatterJudgeWait(false);
    if (offense->currOutCount == 2) {
        RunOneBase(*offense);
        return;
    }
    // The lead runner must be settled first: Verify_on_groundball lets a man with a runner
    // directly ahead go only if that runner is already under way.
    for (int slot : kBaseSlotsFromThird) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        if (IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, true)) {
            RunToNextBase(*offense, runner);
        } else {
            runner->SetRunnerState(runnerState::returnbase, 0, false);
        }
    }
}

// No catch can send anyone back here, so the runners go a base unchecked and the batter's result
// no longer has to wait.
void AIFunc::HitState_Hit(HITBALL_CATCH_TYPE) {
    if (OffenseManager* offense = Offense()) RunOneBase(*offense);
    SetBatterJudgeWait(false);
}

void AIFunc::HitState_HomeRun(HITBALL_CATCH_TYPE) {
    const InfoContainer* info = Info();
    OffenseManager* offense = Offense();
    if (!info || !offense) return;
    // Only a ball that comes down beyond bigHomerunDistance sends the runners off at once. A
    // shorter one, or one exactly at the limit, is treated as a fly that might be caught, so they
    // tag up or go halfway.
    if (GameGlobal::bigHomerunDistance < info->impactDistance) {
        RunOneBase(*offense);
    } else {
        OnTagUpMove();
    }
}

// Runs the common step first, then splits by catch type. An infield line drive was handled as a
// fly at the hit but goes to the ground-ball branch here. Hits and home runs need no more than the
// common step.
void AIFunc::OnCatchRunnerState(bool bSuccessCatch) {
    const InfoContainer* info = Info();
    if (!info) return;
    CatchState_Common(bSuccessCatch);
    switch (info->hitBallCatchType) {
        case C::EasyInfieldFly:
        case C::HardInfieldFly:
        case C::EasyOutfieldFly_Short:
        case C::EasyOutfieldFly_Long:
        case C::HardOutfieldFly:
            CatchState_FlyBall(bSuccessCatch);
            break;
        case C::InfieldLineDrive:
        case C::EasyInfieldGround:
        case C::HardInfieldGround:
        case C::WildPitch:
            CatchState_GroundBall(bSuccessCatch);
            break;
        default:
            break;
    }
}

void AIFunc::CatchState_Common(bool bSuccess) {
    OffenseManager* offense = Offense();
    if (!offense) return;
    offense->SetEnableRun(true, P::ePP_NONE);
    if (bSuccess) return;
    // Both marks have to be cleared before the batter step below: it gives no extra base while the
    // tag-up scene is open, and his advance is refused while his result waits.
    offense->SetTagupScene(false);
    SetBatterJudgeWait(false);
    CheckState_CatchFailed_RunnerValid();
    CheckState_CatchFailed_Batter_Process();
}

// The batter may have reached first while the fly was in the air, with his result still waiting.
// Now that the ball has dropped, his reach is judged, unless the ball was foul or he is already
// out.
void AIFunc::CheckState_CatchFailed_RunnerValid() {
    const InfoContainer* info = Info();
    RunnerAI* batter = Slot(0);
    if ((info && info->isFoul) || !batter || batter->isOut) return;
    batter->SetJudgeResultWait(false);
    IsValidBaseReach(batter);
}

// Applies with two outs only. A batter who has reached first is listed on the base, and an AI
// batter not yet advancing may then be sent for one more.
void AIFunc::CheckState_CatchFailed_Batter_Process() {
    OffenseManager* offense = Offense();
    RunnerAI* batter = Slot(0);
    if (!offense || !batter || offense->currOutCount != 2) return;
    if (batter->isBaseReach)
        offense->SetOnBaseRunner(batter->startBase(), batter->playerRole(), batter->isJudgeResultWait, false);
    // IsEnableRunAI comes last because it acts as well as answers: a refusal by its Verify step
    // also calls ForceBackRun_PrevRunner, which should not happen for a batter already ruled out
    // by the other tests.
    if (!batter->isAI() || batter->isAdvance || offense->isTagupScene ||
        !IsEnableRunAI(EnableRunCheck::not_reach_base_default, batter, false, false))
        return;
    offense->SetChangeToBase(batter->playerRole(), true, Base(Index(batter->targetBase) + 1),
                             batter->startBase());
    batter->SetTargetBase(Base(Index(batter->currentBase) + 1), false);
    batter->motion->SetReachMotion(runner_reach::none, false, false);
    batter->motion->reachmotionDist =
        RunnerMotionConstTBL::GetData(RunnerMotionConstType::AIOverrunCheckFadeTime);
}

// On an infield fly every runner leaves the catch hold and goes back, not only the lead runner.
void AIFunc::CatchState_FlyBall(bool bSuccess) {
    OffenseManager* offense = Offense();
    const InfoContainer* info = Info();
    if (!offense || !info) return;
    for (int slot : kBaseSlotsFromThird) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        runner->SetCatchHold(false);
        if (info->IsInfieldFly) {
            offense->SetReturnBase(runner);
        } else if (bSuccess) {
            // After a catch, a runner who stood halfway has to go back and touch his base. The
            // others may go if the fly check passes and otherwise get no new order. After a miss
            // nobody needs to touch up, so the ground-ball check chooses between the next base and
            // a return.
            if (runner->currState == runnerState::halfway) {
                runner->SetRunnerState(runnerState::halfway_return, 0, false);
            } else if (IsEnableRunAI(EnableRunCheck::on_flyball, runner, false, false)) {
                RunToNextBase(*offense, runner);
            }
        } else if (IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, false)) {
            RunToNextBase(*offense, runner);
        } else {
            offense->SetReturnBase(runner);
        }
    }
}

// Acts on a miss only; a fielded ball leaves the runners with the orders they got at the hit. A
// forced runner goes without a check, and the lead runner is again settled before those behind
// him.
void AIFunc::CatchState_GroundBall(bool bSuccess) {
    OffenseManager* offense = Offense();
    if (bSuccess || !offense) return;
    for (int slot : kBaseSlotsFromThird)
        if (RunnerAI* runner = Slot(slot);
            runner && (runner->isForce || IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, false)))
            RunToNextBase(*offense, runner);
}

void AIFunc::OnHold_RunnerSet() {
    for (int slot : kBaseSlotsFromThird)
        if (RunnerAI* runner = Slot(slot)) runner->SetRunnerState(runnerState::lead, 0, false);
}

void AIFunc::OnHold_RunnerRun() {
    const InfoContainer* info = Info();
    if (info && info->HoldBase >= MBaseType::Base1 && info->HoldBase <= MBaseType::Base3)
        OnHold(info->HoldBase);
}

// The runner who started on the base being thrown to gets the hold state and stays listed under
// his target; the other runners who are not stealing go back. A stealing runner keeps going unless
// IsReverseReturnOnHold turns him round, which is partly a matter of chance.
void AIFunc::OnHold(MBaseType b) {
    OffenseManager* offense = Offense();
    if (!offense) return;
    for (int slot = 1; slot < 4; ++slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        if (runner->isSteal) {
            if (IsReverseReturnOnHold(runner, true)) IsStealStopState(runner, true);
            continue;
        }
        if (runner->startBase() == b) {
            runner->SetRunnerState(runnerState::hold, 0, false);
            offense->SetAheadBaseRunner(runner->playerRole(), runner->targetBase, false, false);
        } else {
            runner->SetRunnerState(runnerState::returnbase, 0, false);
        }
    }
}

void AIFunc::SetRunnerReachMotion(MBaseType b) {
    OffenseManager* offense = Offense();
    if (b == MBaseType::None || !offense) return;
    RunnerAI* runner = GetBaseAheadRunner(b, false);
    // A runner already in his reach state keeps the motion he has.
    if (!runner || runner->currState == runnerState::reach) return;
    offense->SetEnableRun_Throw(runner->playerRole(), b);
    runner->motion->SetReachMotion_ThrowBase();
}

void AIFunc::OnBaseOnBalls(bool bHBP) {
    // Walks from third down to the batter and puts those who advance straight on their new base,
    // with no run in between. A runner moves up if he is forced, or if he was stealing and the
    // chain test below holds.
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        bool advances = runner->isForce;
        if (!advances && runner->isSteal) {
            // The chain holds when every base behind him, down to first, is taken. For the man on
            // third, slots 2 and 1 must both be filled; for the man on first there is nothing to
            // test, so it holds.
            bool chain = true;
            for (int below = slot - 1; below >= 1; --below) chain = chain && Slot(below);
            // Ball four runs no steal play, so a runner going with nobody behind him to force him
            // on goes back, as he does on a hit batsman.
            if (chain) {
                advances = true;
            } else {
                runner->SetTargetBase(runner->startBase(), true);
            }
        }
        if (!advances) continue;
        if (slot == 3) runner->SetScore(true);
        runner->SetBaseReach(true);
        // Adding 9 gives the on-base direction of the next base: a start base of 1 becomes 10,
        // OnBase2B, and a start base of 3 becomes 12, OnBaseH.
        runner->SetRunDirection(static_cast<D>(Index(runner->startBase()) + 9));
        runner->SetTargetBase(Base(Index(runner->startBase()) + 1), false);
    }
    SetSituation(P::ePP_BATTER, bHBP ? 3 : 2, 0, true);
}

void AIFunc::SetSituation(E_PLAYER_POSITION role, int nType, int nDetailType, bool bPlay) {
    RunnerAI* runner = RunnerOf(role);
    if (!runner) return;
    // Old triggers are cleared so that none fires alongside the new event. The two numbers are
    // written before tEvent because the animation needs them when the trigger arrives. With bPlay
    // false they are only stored.
    AniParamFunc::ClearTriggers(runner->GetActor());
    AniParamFunc::SetInt(runner->GetActor(), "nEventType", nType);
    AniParamFunc::SetInt(runner->GetActor(), "nEventDetailType", nDetailType);
    if (bPlay) AniParamFunc::SetTrigger(runner->GetActor(), "tEvent");
}

// Everyone is placed two bases past his start base. A start base of 0 gives 2 and 1 gives 3, while
// 2 gives 4, which is above 3 and therefore scores. The direction follows the slot: slot 1 gives 1
// + 10 = 11, OnBase3B.
void AIFunc::OnGroundDouble() {
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        const int reached = Index(runner->startBase()) + 2;
        const bool scores = reached > 3;
        if (scores) runner->SetScore(true);
        runner->SetRunDirection(scores ? D::OnBaseH : static_cast<D>(slot + 10));
        runner->SetTargetBase(scores ? MBaseType::BaseH : Base(reached), true);
    }
}

void AIFunc::OnHomerun() {
    // The men on base are made inactive at once, while the batter stays active and is put in the
    // wait state. All of them are marked as having scored.
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        // Forced: a runner already on his way to the next base (as every runner is with two
        // outs) would otherwise keep that base as his target and stay on it after scoring.
        if (slot > 0) {
            runner->SetActive(false);
            runner->SetTargetBase(MBaseType::BaseH, true);
        } else {
            runner->SetTargetBase(MBaseType::BaseH, true);
            runner->SetRunnerState(runnerState::wait, 0, true);
        }
        runner->SetScore(true);
        runner->SetRunDirection(D::OnBaseH);
    }
}

void AIFunc::OnStrikeOut() {
    // The count must already include this strikeout, since only a third out sends the runners off.
    // The batter's slot is not touched.
    if (OutCount() < 3) return;
    for (int slot = 1; slot < 4; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetRunnerState(runnerState::moveDugout, 0, false);
}

void AIFunc::OnChangeInning() {
    for (int slot = 0; slot < 4; ++slot) {
        RunnerAI* runner = Slot(slot);
        // A runner already heading for the dugout is passed over so that his walk is not given
        // again. Any other move is stopped before the new one is ordered.
        if (!runner || runner->currState == runnerState::moveDugout) continue;
        runner->SetStopMove();
        runner->SetRunnerState(runnerState::moveDugout, 0, false);
    }
}

void AIFunc::OnTurnEnd() {
    OffenseManager* offense = Offense();
    if (!offense) return;
    const bool inningGoesOn = OutCount() < 3;
    // Goes from the lead runner back so that a role is given up before the man behind takes it:
    // with both moving up, the man from second must leave his role before the man from first gets
    // it.
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        if (inningGoesOn) {
            const P role = runner->playerRole();
            // A target of home is enough to take the runner off, even without a score mark.
            if (runner->isOut || runner->isScore || runner->targetBase == MBaseType::BaseH) {
                runner->SetActive(false);
                offense->RefreshRunnerRole(role, P::ePP_NONE, true);
                continue;
            }
            // The new role is the target base plus 10, so a runner whose target is base 2 takes
            // role 12.
            offense->RefreshRunnerRole(role, static_cast<P>(Index(runner->targetBase) + 10), false);
        }
        if (Actor* actor = runner->GetActor()) actor->SwitchPartsRole();
    }
}

void AIFunc::SwitchBatterToRunnerParts() {
    if (Actor* batter = Instance::GetActor(P::ePP_BATTER)) batter->SwitchBatter2RunnerParts();
}

// Returns true when there is no steal to stop. For a stealing runner it returns false after
// listing him again under his target and, if isReturnBase is set, ordering him to his current
// base. The callers here want that effect and drop the answer.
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
    // A speed of 0 or less makes the time functions answer FLT_MAX, so such a runner is treated as
    // never arriving.
    return runner ? runner->GetAttrib(A::R_Default_Speed) + runner->GetAttrib(A::R_AddRun_Normal) : 0.0f;
}

float AIFunc::CalcStartRunTime(float dist, float speed) {
    if (speed <= 0) return FLT_MAX;
    const float first = kAccelFirstSpeed, accelDist = kAccelMoveDist;
    // Speed rises evenly from the first speed to full speed over accelDist, so that stretch takes
    // its length divided by the average of the two. For example, with speeds 2 and 8 and a stretch
    // of 10, it takes 20 / 10 = 2 s; a run of 26 adds 16 / 8 = 2 s, 4 s in all.
    if (dist >= accelDist) return 2 * accelDist / (speed + first) + (dist - accelDist) / speed;
    // Part-way through the even rise: s = u t + a t² / 2 with a = (v² - u²) / (2 D).
    const float accel = (speed * speed - first * first) / (2 * accelDist);
    // When full speed equals the first speed there is no rise, and the formula below would divide
    // by zero.
    if (accel == 0) return dist / first;
    return (std::sqrt(std::fmax(0.0f, first * first + 2 * accel * dist)) - first) / accel;
}

float AIFunc::CalcExpectedRunTime(const RunnerAI* runner, engine::Vector3 startPos, engine::Vector3 endPos,
                                  bool isNextBase, bool) {
    if (!runner) return -1;
    const float speed = CalcRunnerSpeed(runner, true, -1);
    if (!runner->curvedMove()) {
        const float d = engine::Vector3::Distance(startPos, endPos);
        // A runner already heading more than one base past his start, say from 1 to 3, has his
        // start-up behind him and is timed at full speed. Others are timed with the acceleration
        // included.
        if (Index(runner->targetBase) > Index(runner->startBase()) + 1 && runner->isAdvance)
            return speed > 0 ? d / speed : FLT_MAX;
        return CalcStartRunTime(d, speed);
    }
    // On a curved run the two points are ignored. The answer is the time left on the present leg
    // or, for the next base, the time stored for that section of the path; it is -1 if there is no
    // such section.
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

// The result is the defence's time less the runner's, so above 0 the runner is first: 4.0 s
// against 3.2 s leaves 0.8 s. No runner gives 0, which reads the same as a tie.
float AIFunc::CalcExpectedReachTime2Throw(const RunnerAI* runner) {
    if (!runner) return 0;
    if (runner->startBase() == runner->currentBase)
        return CalcExpectedDefenseTime(runner->currentBase) - runner->moveRemainTime();
    const int next = Index(runner->currentBase) + 1;
    return CalcExpectedDefenseTime(Base(next)) -
           CalcExpectedRunTime(runner, runner->GetPosition(), BasePos(next), false, false);
}

// Assumes full speed all the way from the model's foot position, with no time for starting up. The
// answer is -1 when nobody is heading for the base and FLT_MAX when the runner has no speed.
float AIFunc::GetRunnerRemainTime(MBaseType b) {
    const RunnerAI* runner = GetBaseAheadRunner(b, false);
    if (!runner) return -1;
    const engine::Vector3 foot =
        runner->model() ? runner->model()->GetFootStepPos_YZero() : engine::Vector3::zero();
    const float speed = CalcRunnerSpeed(runner, true, -1);
    return speed > 0 ? engine::Vector3::Distance(Utility::GetBasePos(b), foot) / speed : FLT_MAX;
}

// The point lies a set distance from the start base, the table's value plus the runner's stat, on
// the line to his target. It is not the midpoint of the two bases.
engine::Vector3 AIFunc::CalcHalfwayPosition(const RunnerAI* runner) {
    if (!runner) return engine::Vector3::zero();
    const engine::Vector3 from = Utility::GetBasePos(runner->startBase());
    const engine::Vector3 direction = (Utility::GetBasePos(runner->targetBase) - from).normalized();
    return from + direction * (RunnerConst(DefaultRunnerConstType::BaseAdvCheckDistanceFlyBall) +
                               runner->GetAttrib(A::R_AddDist_Halfway));
}

// ---- the run checks ----

bool AIFunc::IsEnableRunAI(EnableRunCheck type, RunnerAI* runner, bool isNextRunner, bool isHitBall) {
    // Most of the work is in the Verify steps, which fill in the target, the stat bonus and the
    // run time and may refuse outright. What passes them is compared with the defence's time at
    // the end. The throw check skips that comparison and returns its own answer. Some checks also
    // change runners, so this is not a plain question.
    if (!runner) return false;
    MBaseType target = MBaseType::None;
    float bonus = 0, runTime = 0, nextTime = 0;
    switch (type) {
        case EnableRunCheck::not_reach_base_default:
            // A refusal also concerns the runner behind, who may have counted on this runner
            // leaving the base he now keeps.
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
            // A forced or stealing runner goes without a look at the defence. So does the man on
            // third when first and third are taken and there is at least one out.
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
    // The second time stays 0 except in the not_reach_base_default check, the one that covers two
    // legs.
    return IsRunBeforeDefense(runTime, nextTime, bonus,
                              Utility::GetDefenseExpectTimeFromNow(Index(target), runner->isForce));
}

// Asks whether a runner still on his way can go one base past his target. It gives two times: for
// a target of 1, the rest of the way to first and then first to second. A base past 4 is refused,
// and so is a blocked base or a ball type that allows no extra base.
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

// Never refuses, so the comparison of times decides alone. The next base counts from the current
// one, and a curved run uses the stored time of its path section.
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
    // The man on first goes straight to the time comparison. The others are considered only at the
    // hit itself. If someone is directly ahead, he must already be running; if not, the defence
    // must be slower by more than kLoneRunnerMargin, so 3.0 s against 2.7 s is not enough.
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

// Passing needs AI use, a ball on which IsTagUpScene allows a tag-up, and the agreement of the
// runner ahead. The target and run time are written before he is asked, so they can be filled in
// even when the answer is false.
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
    // The question is passed forward with isNextRunner true, which drops the need for the man
    // ahead to be on his base. It can run from first through second to third, who has nobody to
    // ask, so it ends after two steps at most.
    if (role == P::ePP_RUNNER_1B || role == P::ePP_RUNNER_2B) {
        RunnerAI* ahead = RunnerOf(static_cast<P>(static_cast<int>(role) + 1));
        if (ahead && !IsEnableRunAI(EnableRunCheck::on_flyball, ahead, true, isHitBall)) return false;
    }
    return true;
}

// The answer does not say whether the runner turned back. True means that the throw was weighed
// for him, whichever way it went, and false that it does not apply to him. The turn itself is
// ordered here, and the catch mark is set before any test.
bool AIFunc::Verify_on_throw(RunnerAI* runner) {
    OffenseManager* offense = Offense();
    if (offense) offense->SetIsCatch(true);
    if (runner->runState == D::RunTo1B || runner->targetBase == MBaseType::Base1 || runner->isForce ||
        runner->isBaseReach || !runner->isAI() || runner->isSteal || (offense && offense->isTagupScene) ||
        (offense && offense->currOutCount == 2))
        return false;
    // With first and third taken and one out, the man on third is not called back, in line with
    // the ground-ball check that sends him without comparing times.
    if (runner->playerRole() == P::ePP_RUNNER_3B && GetBaseRunnerState() == BaseRunnerState::Base1B3B &&
        offense && offense->currOutCount == 1)
        return false;
    const int next = Index(runner->currentBase) + 1;
    const float segment = engine::Vector3::Distance(Utility::GetBasePos(runner->currentBase), BasePos(next));
    const float share = RunnerMotionConstTBL::GetData(RunnerMotionConstType::NotDecisionReturnRunDistPer);
    // Close enough to the next base he is committed and runs on. With 27 between the bases and a
    // share of 0.5, that begins at less than 13.5 to go.
    if (engine::Vector3::Distance(runner->GetPosition(), BasePos(next)) < segment * share) return false;
    if (OutCount() == 2 && Index(runner->targetBase) == Index(runner->startBase()) + 1) return false;
    const float runTime = CalcExpectedRunTime(runner, runner->GetPosition(), BasePos(next), false, false);
    // Only a defence that is strictly faster turns him back. His target and the base listing
    // change together, and the runner behind is moved back as well because this one needs his
    // current base again.
    if (Utility::GetDefenseExpectTimeFromNow(next, false) < runTime) {
        runner->SetTargetBase(runner->currentBase, false);
        if (offense) {
            offense->SetChangeToBase(runner->playerRole(), true, runner->currentBase, runner->startBase());
            offense->ForceBackRun_PrevRunner(runner->playerRole(), runner->currentBase);
        }
    }
    return true;
}

// The checks also work while a replay is being recorded, even without AI control. With no offence
// manager they are off.
bool AIFunc::IsEnableUseAI(bool, bool) {
    const OffenseManager* offense = Offense();
    return offense && (offense->IsAIControl() || offense->IsReplayRecording());
}

// Only a fair ball that is a long or hard outfield fly qualifies. The runner must be on his base,
// except when nextRunnerCheck says that the question comes from the man behind him.
bool AIFunc::IsTagUpScene(const RunnerAI* runner, bool isFoul, bool nextRunnerCheck,
                          HITBALL_CATCH_TYPE catchType) {
    if (isFoul) return false;
    if (catchType != C::EasyOutfieldFly_Long && catchType != C::HardOutfieldFly) return false;
    return nextRunnerCheck || (runner && runner->isBaseReach);
}

// With two outs any ball allows an extra base. Otherwise hits do, and the three hard types do
// until the catch mark is set; after that they need a ball that reports an impact. Without a
// defence or a ball the answer is then no.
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
            const IDefence* defence = Instance::DEFENCE();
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

// Tells whether a runner can take a base without meeting another one. The man listed as heading
// there is looked at first, and whoever stands on it only if nobody is listed. Advances and
// returns have separate rules below. An empty slot is not refused, and some granted advances also
// clear the must-return mark.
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
        // Home can take one runner after another, so nobody heading there stands in the way.
        if (Index(target) > 3) return true;
        // Someone else is still aimed at this base, so it comes free only if he can take another
        // one himself. These calls end because each looks one base further and home has already
        // returned above.
        if (listed != P::ePP_NONE && listed != runner->playerRole()) {
            if (other->targetBase == target)
                return bOverrunCheck &&
                       IsEnableRunAI(EnableRunCheck::not_reach_base_default, other, false, false);
        }
        // Standing on base b has the direction b + 8, so 3 + 8 = 11 means that third is occupied.
        // An occupied base is closed, except that the batter may still head for first.
        if (Index(other->runState) == Index(target) + 8)
            return index == runnerIndex::Batter && target == MBaseType::Base1;
        // A man coming back to second or third has a claim on the base before one advancing to it.
        if ((runner->runState == D::RunTo2B && other->runState == D::Return2B) ||
            (runner->runState == D::RunTo3B && other->runState == D::Return3B))
            return false;
        runner->SetMustReturn(false);
        return true;
    }

    // A forced runner has no base to go back to unless he is marked must-return, and a steal is
    // not undone by this route.
    if ((runner->isForce && !runner->isMustReturn) || runner->isSteal) return false;
    // Another man heading for the base blocks the return, unless it is the batter and his result
    // still waits, since he may yet be out.
    if (listed != P::ePP_NONE && listed != runner->playerRole()) {
        const RunnerAI* batter = offense->GetRunner(P::ePP_BATTER);
        if (!(listed == P::ePP_BATTER && (!batter || batter->isJudgeResultWait))) return false;
    }
    if (!other || other->isOut) return true;
    if (other->runState == runner->runState) return false;
    // The lower of the other man's two bases is the one he would fall back to. If he is between
    // second and third, min(2, 3) = 2, and a runner whose current base is second cannot return
    // there.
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

// Both limits are measured to the base after the current one. An advance needs the runner near
// enough to it, a return needs him far enough away. The limits are separate table entries, so one
// spot may allow both or neither. The runner must not be null.
bool AIFunc::IsEnableRunCheckDistance(const RunnerAI* runner, bool isAdvance) {
    const float d = engine::Vector3::Distance(runner->GetPosition(), BasePos(Index(runner->currentBase) + 1));
    if (isAdvance) return d < RunnerConst(DefaultRunnerConstType::Advance_Input_Length);
    return d > RunnerConst(DefaultRunnerConstType::ReturnInputLength);
}

bool AIFunc::IsReverseReturnOnHold(RunnerAI* runner, bool isSteal) {
    if (!runner || !isSteal) return false;
    const float wayBack = CalcExpectedRunTime(runner, runner->GetPosition(),
                                              Utility::GetBasePos(runner->startBase()), false, false) +
                          RunnerConst(DefaultRunnerConstType::Steal_ReverseReturn_Delay) +
                          runner->GetAttrib(A::R_AddStat_Steal_Return_Delay);
    const float tag = CalcExpectedDefenseTime(runner->startBase()) + DDefine::General_Throw_Time +
                      DDefine::Default_Tag_Ready_Time;
    if (!(wayBack > tag)) return false;
    // Passing the time test is not enough; a percentage roll, the table's value plus the runner's
    // stat, has the last word.
    return Utility::CheckRandomPer100(RunnerConst(DefaultRunnerConstType::Steal_ReverseReturn_Protage) +
                                      runner->GetAttrib(A::R_AddStat_Steal_Return_Protage));
}

// Handles a manual order to advance. The runner meant is the one heading for the base before the
// target or, failing that, the one standing on it.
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
    // Two positions count. A runner still on his way to the base before has the direction target -
    // 1, so for third it is 2, RunTo2B, and he must also pass the distance and overrun checks. One
    // standing there has target + 7, so for third it is 10, OnBase2B, and for first it is 8, the
    // batter's box.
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

// Handles a manual order to go back. The runner meant is the one heading for the base after the
// target: for first, a man with direction 2, RunTo2B. If he is halfway on a fly, he gets the
// halfway return and not a new run.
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
    // Reached when no runner was found or the one found could not take the order. The base is then
    // handed to the man reserved for it, if he is not out.
    if (RunnerAI* reserved = offense->GetNextBasePlayer(target); reserved && !reserved->isOut)
        reserved->SetNextBase(target);
}

// ---- base reaches and runs ----

bool AIFunc::IsValidBaseReach_HitResult(const RunnerAI* runner, bool isBallDead) {
    // Answers two questions. With isBallDead true it says whether the reach needs judging at all.
    // With false it says whether the reach counts at once, and for results ordered before
    // HitByPitch it sends the report as well, so a repeated call would report twice.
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
    // The order of these two tests matters: the second can send a report, and the first keeps it
    // from doing so for a runner who is out. False means that the reach was settled here or that
    // the inning is over. True covers everything else, including cases with no report.
    if (!IsValidBaseReach_HitResult(runner, true)) return true;
    if (IsValidBaseReach_HitResult(runner, false)) return false;
    if (OutCount() >= 3) return false;
    OffenseManager* offense = Offense();
    const P role = runner->playerRole();
    if (role == P::ePP_BATTER) {
        if (runner->isJudgeResultWait || !runner->isBaseReach) return true;
        ReportBaseReach(runner);
        // The batter's safe arrival decides the runs that waited on him. An entry that is not at
        // home or no longer a valid score stays on the waiting list.
        for (int slot = 3; slot >= 1 && offense; --slot) {
            RunnerAI* waiting = offense->GetRunner(offense->GetJudgewaitScoreRunner(slot));
            if (!waiting || waiting->runState != D::OnBaseH || !IsValidScore(waiting)) continue;
            // The direction shows the run home while the report goes out and is put back to
            // standing at home right after it.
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
    // With no ball batted (a steal, a pickoff, a pitch that got away) the batter stays at the
    // plate: there is no out at first for a run to wait on.
    const InfoContainer* info = Info();
    const bool batterRunning = !(info && info->StealOrHoldOrWildPitch);
    // Until the batter is out or on first, a third out there could still cancel the run. A runner
    // short of home is reported now. One at home has his score withheld and goes on the waiting
    // list without a report, to be settled by the batter's arrival or by Verify_CompleteRunner.
    if (!batter->isOut && !batterOnFirst && batterRunning) {
        if (runner->currentBase < MBaseType::BaseH) ReportBaseReach(runner);
        if (runner->currentBase >= MBaseType::BaseH && IsValidScore(runner)) {
            runner->SetScore(false);
            offense->SetJudgewaitScoreRunner(role);
        }
        return true;
    }
    // The batter's own result is not final yet, so nothing is scored or reported for the others.
    if (!batter->isOut && batter->isJudgeResultWait) return true;
    if (runner->currentBase > MBaseType::Base3 && IsValidScore(runner)) runner->SetScore(true);
    ReportBaseReach(runner);
    return true;
}

bool AIFunc::IsValidScore(const RunnerAI* runner) {
    // The out count is read at the moment of the call, so an out made on the same play has to be
    // counted before a run is checked.
    if (!runner || OutCount() >= 3 || runner->currentBase < MBaseType::BaseH || runner->isOut) return false;
    return !Utility::IsWorkOff(false);
}

bool AIFunc::IsValidScore(E_PLAYER_POSITION position) { return IsValidScore(Instance::GetRunner(position)); }

void AIFunc::Verify_NotScore_OnRunnerOut(E_PLAYER_POSITION, bool isForce) {
    // An out without a force leaves the scores alone. With one, the marks of all four slots go.
    // The number of outs is not looked at, so the caller decides when this applies.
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
            // Taking 8 off turns standing on a base into running to it for the report: 12 - 8 = 4,
            // RunToH. The kept direction is restored at the end. With three outs the run is not
            // scored, but the entry is still reported and removed.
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
    // Sets the forces from the bases taken. The batter and the man on first are forced in any
    // case, second only if first is taken too and third only with the bases full. With men on
    // second and third, neither is forced.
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
        // A force lasts only while everyone behind is still in play. For the man from second, the
        // batter and the man from first must both be there and not out.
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
        // The force covers one base: from start base 1 it holds with target 2 and ends once the
        // target is 3.
        runner->SetForce(Index(runner->targetBase) == Index(runner->startBase()) + 1);
        return;
    }
    if (runner->isForce)
        for (int behind = 0; behind < slot; ++behind)
            if (RunnerAI* other = Slot(behind); other && other->isOut) other->SetForce(false);
    // With this runner out, nobody pushes those ahead of him any longer, so they have to be
    // tagged.
    for (int ahead = slot + 1; ahead < 4; ++ahead)
        if (RunnerAI* other = Slot(ahead); other && !other->isOut) other->SetForce(false);
}

// Counts only outs that still carry the force mark. One forced out and one without the mark make a
// count of 1, which is not enough.
bool AIFunc::IsDoublePlay() {
    int count = 0;
    for (int slot = 0; slot < 4; ++slot)
        if (const RunnerAI* runner = Slot(slot); runner && runner->isOut && runner->isForce) ++count;
    return count > 1;
}

// ---- counts and look-ups ----

int AIFunc::GetRunnerCount(RunnerCountType type) {
    // The batter's slot is included for three of the types; the others start at slot 1. A runner
    // who has scored no longer counts as alive, and running includes those going back.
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

// Goes by filled slots, that is, by where the runners began and not where they are now, so a
// runner who is out still counts while his slot is filled. The larger groups must be tested before
// the smaller ones, or a full set of bases would pass as a pair.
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
    // The scan starts at home, so the first match is the furthest base that a live runner is
    // heading for.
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
            // First base has a fallback: with nobody listed, a batter in the box or running to
            // first is taken to be heading there. That does not hold when no ball was batted,
            // hence the test on the info container before it.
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

// A position with no runner counts as out.
bool AIFunc::IsRunnerOut(E_PLAYER_POSITION position) {
    const RunnerAI* runner = RunnerOf(position);
    return !runner || runner->isOut;
}

bool AIFunc::IsRunnerTurnEnd() {
    const InfoContainer* info = Info();
    if (info && (info->hitResult == HitResult::Foul || info->hitResult == HitResult::BuntOut)) return true;
    const OffenseManager* offense = Offense();
    if (!offense) return true;
    // One runner still in play and on the move keeps the turn open. The direction alone is not
    // enough, since it may already show a base that the runner is still walking back to, so his
    // leg is checked as well.
    for (int slot = 0; slot < 4; ++slot)
        if (const RunnerAI* runner = offense->GetRunner(static_cast<runnerIndex>(slot));
            runner && !runner->isOut && (IsRunning(runner->runState) || IsOnWayToBase(*runner)))
            return false;
    return true;
}

// The answers come back through the two references. isAdvance says that checkBase lies beyond the
// current base, and isTurn that he must change direction to get there. A man running to third with
// current base 2, asked about first, gets isAdvance false and isTurn true. The rule flips for a
// returning runner, and one standing on a base never turns.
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

// For a man running forward, bReturn turns him back to the base he left, so RunTo3B becomes
// Return2B. For one going back it turns him forward again, so Return2B becomes RunTo3B. RunTo1B
// ignores it, as there is no base behind to return to.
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

// The two failures differ: no position gives Destroy, and a role outside the batter and the three
// runners gives IndexError. Only the four valid results are slots.
runnerIndex AIFunc::ConvertPositionToRunnerIndex(E_PLAYER_POSITION position) {
    if (position == P::ePP_NONE) return runnerIndex::Destroy;
    const int role = static_cast<int>(position);
    if (role >= static_cast<int>(P::ePP_BATTER) && role <= static_cast<int>(P::ePP_RUNNER_3B))
        return static_cast<runnerIndex>(role - static_cast<int>(P::ePP_BATTER));
    return runnerIndex::IndexError;
}

bool AIFunc::IsStealScene() {
    const InfoContainer* info = Info();
    // False only with two outs and a full count of three balls and two strikes. Without an info
    // container the answer is true.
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
    // The curved start leaves the straight line by kAccelTurn degrees about the vertical axis.
    // Turning does not change the length of the direction.
    const engine::Vector3 direction = (target - start).normalized();
    return isCurve ? engine::Quaternion::Euler(0, kAccelTurn, 0) * direction : direction;
}

// ---- batter swing steps ----

void AIFunc::SetBatterHitStep(batter_hitstep step, bool rewind) {
    RunnerAI* batter = RunnerOf(P::ePP_BATTER);
    const InfoContainer* info = Info();
    if (batter && batter->motion) batter->motion->OnBatterHitStepMotion(step);
    if (!info) return;
    const bool isLeft = batter && batter->isLeftHand();
    float delay = 0;
    bool startsRun = true;
    if (step == batter_hitstep::swing) {
        delay = GetSwingTime(info->swingType, isLeft);
        startsRun =
            info->swingType != batter_swing::hit_homerun_1 && info->swingType != batter_swing::hit_homerun_2;
    } else if (step == batter_hitstep::hit) {
        // The manager is looked up again inside the delayed call, since it may be gone by the time
        // the call runs.
        DInvokeManager::Invoke(
            "offense_OnHit",
            [] {
                if (OffenseManager* offense = Offense()) offense->OnHit();
            },
            info->hitDelay);
        // The run starts after the swing and the hit motion together: 0.5 s and 0.3 s, for
        // example, would make a delay of 0.8 s.
        delay = GetHitStepTime(batter_hitstep::hit, info->swingType, info->isBuntReady, isLeft) +
                GetHitStepTime(batter_hitstep::swing, info->swingType, info->isBuntReady, isLeft);
    }
    const Option* option = Instance::OPTION();
    const bool noRewind = option && option->GetFlag(Option::Flag::Disable_HitRewind);
    // The run is scheduled only for a fair hit, and only if the caller passed rewind or the option
    // disables the hit rewind. A home-run swing schedules none from its swing step.
    if (!info->isHit || !startsRun || info->isFoul || !(noRewind || rewind)) return;
    DInvokeManager::Invoke(
        "offense_OnRun",
        [] {
            if (OffenseManager* offense = Offense()) offense->OnRun();
        },
        delay);
}

float AIFunc::GetHitStepTime(batter_hitstep step, batter_swing swing, bool bBunt, bool isLeft) {
    using M = RunnerMotionConstType;
    switch (step) {
        case batter_hitstep::swing:
            return GetSwingTime(swing, isLeft);
        case batter_hitstep::hit:
            return RunnerMotionConstTBL::GetData(bBunt ? M::time_bunt_hit : M::time_hit);
        case batter_hitstep::ready:
            return RunnerMotionConstTBL::GetData(M::time_hit_ready);
        default:
            return 0;
    }
}

float AIFunc::GetSwingTime(batter_swing swing, bool isLeft) {
    using M = RunnerMotionConstType;
    switch (swing) {
        case batter_swing::bunt_swing:
            return RunnerMotionConstTBL::GetData(M::time_bunt_swing);
        case batter_swing::hit_power:
            return RunnerMotionConstTBL::GetData(M::time_power_swing);
        case batter_swing::hit_normal: {
            const InfoContainer* info = Info();
            const int zone = info ? static_cast<int>(info->strikezoneType) : 0;
            // The nine zone times must follow one another in the table, with one series for each
            // hand. Zone 5 reads the entry 4 places after the first. A zone outside 1 to 9, or no
            // info container, gives 0.
            if (zone < 1 || zone > 9) return 0;
            const M first = isLeft ? M::time_top_left_swing_L : M::time_top_left_swing_R;
            return RunnerMotionConstTBL::GetData(static_cast<M>(static_cast<int>(first) + zone - 1));
        }
        default:
            return 0;
    }
}

void AIFunc::GetSwingMotion(bool isBunt, engine::Vector3 hitPos, batter_swing& swingType,
                            strikezoneArea& zoneType) {
    // The outputs get their defaults first, so the caller has usable values even without a batter
    // or his motion.
    swingType = batter_swing::none;
    zoneType = strikezoneArea::mid_center;
    if (RunnerAI* batter = RunnerOf(P::ePP_BATTER); batter && batter->motion)
        batter->motion->GetHitSwingMotion(isBunt, hitPos, swingType, zoneType);
}

void AIFunc::SetBatterOnWildPitch() {
    if (RunnerAI* batter = RunnerOf(P::ePP_BATTER); batter && batter->motion)
        batter->motion->SetClearBatterBoxMotion(Batter_ClearBox::Clear_Normal);
}

bool AIFunc::CalcWildPitchCatcherBlock() {
    const IFielder* catcher = Instance::GetFielder(P::ePP_C);
    if (!catcher) return false;
    return engine::Random::Range(0.0f, 1.0f) < catcher->Catcher_Block_Probability;
}

// ---- catcher helpers ----

namespace {

// A rate's grid cell and its spare cell one further out.
void Cell(float rate, int& cell, int& spare) {
    // Outside 0 to 1 the main cell is the nearest edge and the spare one lies beyond it. Inside,
    // both are the same: 0.5 gives 1.5, cut to 1, and a rate of exactly 1 gives 3, clamped to 2.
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

// A near miss on the low side counts as on the edge: -0.1 becomes 0 and brings no outside motion,
// while -0.2 stays as it is.
float SnapNearZero(float rate) { return rate > -0.15f && rate < 0 ? 0.0f : rate; }

}  // namespace

void AIFunc::GetCatcherCatchMotion(engine::Vector3 Pos, int& nMotion, int& nMotionEx, float& xRate,
                                   float& yRate) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const engine::Rect zone = info ? info->StrikeZoneSize() : InfoContainer().StrikeZoneSize();
    const float w = zone.width, h = zone.height;
    // On the positive side the zone is widened by 0.2, so a width of 0.5 reaches rate 1 at x =
    // 0.35, from 0.7 / 0.7. The other side uses the plain width and relies on SnapNearZero for its
    // tolerance.
    xRate = Pos.x > 0 ? (Pos.x + (w + 0.2f) * 0.5f) / (w + 0.2f) : SnapNearZero((Pos.x + w * 0.5f) / w);
    const float m = zone.y + h * 0.5f + 0.1f;
    yRate = Pos.y > m ? (Pos.y - m + (h + 0.25f) * 0.5f) / (h + 0.25f)
                      : SnapNearZero((Pos.y - m + (h + 0.15f) * 0.5f) / (h + 0.15f));
    int column = 0, spareColumn = 0, row = 0, spareRow = 0;
    Cell(xRate, column, spareColumn);
    Cell(yRate, row, spareRow);
    nMotion = GetCatchPos(GetCatcherMotionNo(column, row));
    bool outside = xRate < 0 || xRate > 1 || yRate < 0 || yRate > 1;
    // The second motion differs only for a ball outside the zone. With xRate 1.2 and yRate 0.5 the
    // main cell is column 2, row 1, which is motion 4, and the spare cell is column 3, which is
    // motion 13.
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
    // The grid has a border on each side, so indexes from -1 to 3 are shifted up by one. Cell (1,
    // 1) is the centre, motion 5.
    return kGrid[y + 1][x + 1];
}

int AIFunc::GetCatchPos(int motion) { return motion >= 1 && motion <= 17 ? motion : 5; }

float AIFunc::GetCatcherCatchMotionTime(int motion) {
    // Lengths are in frames at 60 a second: motions 1 to 9 take 17 frames, about 0.28 s. A number
    // outside 1 to 17 keeps the 30 set here, 0.5 s.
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
    // Near an edge the rate is pulled 0.04 towards the middle: a horizontal 0.8 becomes 0.76, 0.1
    // becomes 0.14 and 0.5 stays. The vertical limits sit lower, and nothing is clamped.
    framingX = rateX > 0.7f ? rateX - 0.04f : (rateX < 0.2f ? rateX + 0.04f : rateX);
    framingY = rateY > 0.6f ? rateY - 0.04f : (rateY < 0.1f ? rateY + 0.04f : rateY);
}

float AIFunc::GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType) {
    // Run types 31 and 32 give even the pitcher the common delay. GetRunStartRotateDuration
    // singles out the same two numbers, so a change to one function belongs in the other.
    bool backTurn = runType == 31 || runType == 32;
    return role == E_PLAYER_POSITION::ePP_P && !backTurn ? DDefine::Pitcher_Run_Rotate_Delay
                                                         : DDefine::Run_Rotate_Delay;
}

float AIFunc::GetRunStartRotateDuration(int runType) {
    return runType == 31 || runType == 32 ? DDefine::Fast_Run_Rotate_Duration : DDefine::Run_Rotate_Duration;
}

HITBALL_CATCH_TYPE AIFunc::Decide_Hit_Catch_Type() {
    const IDefence* defence = Instance::DEFENCE();
    const std::optional<IDefence::PlannedCatch> hitCatch = defence ? defence->HitCatch() : std::nullopt;
    const IFielder* catcher = hitCatch ? hitCatch->fielder : nullptr;
    // With no defence, no planned catch or no fielder in it, nobody gets to the ball, and it
    // counts as a home run.
    if (!catcher) return C::HomeRun;
    const engine::Vector3 catchPos = hitCatch->position;
    const int type = static_cast<int>(hitCatch->type);
    // The two range tests depend on the order of the defence's enum. Infielders give the infield
    // types whatever the distance. For outfielders the distance decides between short and long,
    // and one exactly at the limit is short.
    if (type >= static_cast<int>(DEFENSE_HIT_CATCH_TYPE::Fly_Easy) &&
        type <= static_cast<int>(DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive)) {
        if (catcher->isInfielder()) return C::EasyInfieldFly;
        return engine::Vector3::Distance(catchPos, engine::Vector3::zero()) <=
                       DDefine::Long_Hit_Dist_From_Base2
                   ? C::EasyOutfieldFly_Short
                   : C::EasyOutfieldFly_Long;
    }
    if (type >= static_cast<int>(DEFENSE_HIT_CATCH_TYPE::Ground_Easy) &&
        type <= static_cast<int>(DEFENSE_HIT_CATCH_TYPE::Ground_Linedrive)) {
        if (catcher->isInfielder()) return C::EasyInfieldGround;
        return engine::Vector3::Distance(catchPos, BasePos(2)) <= DDefine::Long_Hit_Dist_From_Base2
                   ? C::OutfieldHit_Short
                   : C::OutfieldHit_Long;
    }
    return C::None;
}

}  // namespace Zelt::Mechanism
