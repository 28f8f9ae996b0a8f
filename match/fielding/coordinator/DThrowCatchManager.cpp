/*
 * Prepares the catcher for a throw from one of three sources: a decision entry, a rounding toss or
 * a peer's event. Each path clears the old state, fills Info with the players, times and base,
 * gets a motion and lets SetupMotion write it to the catcher. The local paths choose the motion
 * from Info, while a peer's throw brings its own motion number. SetupDone is raised last, so a
 * path that returns early leaves the catch not set up.
 */
#include "match/fielding/coordinator/DThrowCatchManager.h"

#include <algorithm>

#include "match/fielding/DThrowCatchFunc.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/EventDefenderThrow.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/DDefine.h"
#include "tables/DThrowCatchMotionInfoTBL.h"

namespace Zelt::Mechanism {

DThrowCatchManager::DThrowCatchManager(DefenseManager* cm) : dManager(cm) { Reset(); }

void DThrowCatchManager::Reset() {
    SetupDone = PlayDone = false;
    Info.Init();
}

void DThrowCatchManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime, bool onBaseCatch,
                               bool throwWide, bool toEndMotion, bool tossCatch) {
    Reset();
    if (!DefenseInfo || !DefenseInfo->Player || !DefenseInfo->Target) return;
    DPlayer* catcher = DefenseInfo->Target;
    const DPlayer* thrower = DefenseInfo->Player;
    Info.Player = catcher;
    Info.ThrowPlayer = DefenseInfo->Player;
    Info.CatchAnimationStartTime = DefenseInfo->ActionStartTime;
    // Both times start equal, but SetActionTime moves just ActionTime, while Time() goes on
    // reporting the ball's arrival.
    Info.ActionTime = Info.ReachTime = DefenseInfo->GetReachTime(CurTime);
    Info.TargetBase = DefenseInfo->Base;
    const engine::Vector3 catcherFoot = catcher->GetFootStepPos();
    const engine::Vector3 throwerFoot = thrower->GetFootStepPos();
    Info.Dist = engine::Vector3::Distance(catcherFoot, throwerFoot);
    Info.OnBaseCatch = onBaseCatch;
    Info.throwWide = throwWide;
    Info.tossCatch = tossCatch;
    Info.RunCatch = DefenseInfo->ThrowTargetRunCatch;
    Info.tagNeed = DefenseInfo->tagNeed;

    const RunnerAI* runner = AIFunc::GetBaseAheadRunner(Info.TargetBase, false);
    const ActorObject* runnerModel = runner ? runner->model() : nullptr;
    const engine::Vector3 base = Utility::GetBasePos(Info.TargetBase);
    const bool left = catcher->isLeftHand();
    // Filled in only for the direction calls; nothing here reads it afterwards.
    float angle = 0;
    if (Info.RunCatch) {
        // On the move toward the base: the side is seen along his run.
        Info.Dir = DPlayerFunc::CalcDirection(catcherFoot, base, left, throwerFoot - base);
        Info.DetailDir = DPlayerFunc::CalcDirection2(catcherFoot, base, left, throwerFoot - base);
    } else {
        // For a catch without a tag on the base, the side is judged from the base. For a tag there
        // it is judged from the catcher's feet, relative to the runner. A tag with no runner model
        // leaves Dir as Init set it.
        if (!(Info.OnBaseCatch && Info.tagNeed))
            Info.Dir = DPlayerFunc::CalcDirection(catcherFoot - base, left, throwerFoot - base, angle);
        else if (runnerModel)
            Info.Dir = DPlayerFunc::CalcDirection_Tag(runnerModel->GetFootStepPos_YZero() - catcherFoot, left,
                                                      throwerFoot - catcherFoot, angle);
        // The margin is the runner's remaining time minus the ball's: if he needs 2.0 s and the
        // ball 1.5 s, it is 0.5, and a positive value means the ball is there first. Without a
        // runner model, or for a running catch, the value from Init stays.
        if (runnerModel)
            Info.TimeDiffWithRunner =
                AIFunc::CalcExpectedRunTime(runner, runnerModel->GetFootStepPos_YZero(),
                                            Utility::GetBaseNearPos(Info.TargetBase), false, false) -
                (Info.ReachTime - CurTime);
    }
    catcher->SetParameterBool("ThrowCatchToEndMotion", toEndMotion);
    // Selection reads Info as a whole, so it must come after the fields above, and SetupMotion
    // needs the motion it stores.
    SelectMotion();
    SetupMotion();
    SetupDone = true;
}

void DThrowCatchManager::Setup_Rounding(DPlayer* player, DPlayer* pThrow, float throwStartTime) {
    Reset();
    if (!player || !pThrow) return;
    Info.Player = player;
    Info.ThrowPlayer = pThrow;
    Info.Dist = engine::Vector3::Distance(player->GetFootStepPos(), pThrow->GetFootStepPos());
    // The flight time grows with distance but has a floor: at 10 m it is the minimum of 1 s, at 30
    // m it is 1.5 s.
    const float flight =
        std::max(DDefine::Rounding_Speed_Min_Time, Info.Dist / DDefine::Rounding_Speed_Devider);
    Info.ActionTime = Info.ReachTime = throwStartTime + flight;
    Info.isRounding = true;
    SelectMotion();
    SetupMotion();
    // Done from the start, so OnBaseButton does not take the toss for a pending catch at a base.
    SetupDone = PlayDone = true;
}

void DThrowCatchManager::Setup_By_Network(const EventDefenderThrow& eThrow) {
    Reset();
    DPlayer* catcher = dManager->GetDPlayer(eThrow.throwTargetRole);
    DPlayer* thrower = dManager->GetDPlayer(eThrow.throwPlayerRole);
    if (!catcher || !thrower) return;
    Info.Player = catcher;
    Info.ThrowPlayer = thrower;
    // The event carries a start and a duration: thrown at 10.0 with 1.2 s of flight, the ball
    // arrives at 11.2.
    Info.ActionTime = Info.ReachTime = eThrow.fThrowStartTime + eThrow.fBallReachTime;
    Info.TargetBase = eThrow.targetBase;
    Info.Dist = engine::Vector3::Distance(catcher->GetFootStepPos(), thrower->GetFootStepPos());
    Info.OnBaseCatch = eThrow.bOnBaseCatch;
    Info.throwWide = eThrow.bThrowWide;
    Info.RunCatch = eThrow.bTargetRunCatch;
    Info.tagNeed = false;
    // The motion is already given, so the side is worked out for a running catch only; otherwise
    // Dir and DetailDir keep their values from Init.
    if (Info.RunCatch) {
        const engine::Vector3 base = Utility::GetBasePos(Info.TargetBase);
        const engine::Vector3 facing = catcher->GetFootStepPos() - base;
        const engine::Vector3 target = thrower->GetFootStepPos() - base;
        float angle = 0;
        Info.Dir = DPlayerFunc::CalcDirection(facing, catcher->isLeftHand(), target, angle);
        Info.DetailDir = DPlayerFunc::CalcDirection2(facing, catcher->isLeftHand(), target, angle);
    }
    Info.MotionInfo = DThrowCatchMotionInfoTBL::GetData(eThrow.catchMotionParameter);
    // If motion 1 is missing as well, the pointer stays null and SetupMotion copes with that.
    if (!Info.MotionInfo) Info.MotionInfo = DThrowCatchMotionInfoTBL::GetData(1);
    SetupMotion();
    SetupDone = true;
}

void DThrowCatchManager::SelectMotion() { Info.MotionInfo = DThrowCatchFunc::SelectMotion(Info); }

void DThrowCatchManager::SetupMotion() {
    DPlayer* catcher = Info.Player;
    if (!catcher) return;
    const DThrowCatchMotionInfo* motion = Info.MotionInfo;
    // Stays 0 without a motion: the catcher then gets a "ThrowCatchType" of 0, and his state and
    // delays are left alone.
    int value = 0;
    if (motion) {
        value = motion->ParameterValue;
        catcher->fullStep.IsThrowCatchState = true;
        catcher->StateParameter = value;
        // Both end times are absolute and computed once, so a later SetActionTime does not move
        // them unless SetupMotion runs again.
        catcher->CatchDelayEndTime = Info.ActionTime + motion->DelayTime;
        catcher->ThrowCatchToThrowMotionEndTime = Info.ActionTime + DDefine::Throw_Catch_Delay;
        Info.AttachType = motion->AttachToHand ? BallAttachType::Hand : BallAttachType::Glove;
    }
    catcher->SetParameter("ThrowCatchType", value);
}

}  // namespace Zelt::Mechanism
