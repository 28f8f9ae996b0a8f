/*
 * Turns the state of the fielder who has, or is about to get, the ball into a start time and a
 * start point, and turns a base into a target point and a time at which its owner can be there.
 * Time and point both branch on the fielder's State, so for a hit catch still to come both refer
 * to the catch and not to the present. Nothing is stored; the live managers are read through
 * Instance at each call.
 */
#include "match/fielding/decisions/DTimeExpectFunc.h"

#include <algorithm>

#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DLoseBallCatchManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationFunction.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/situation/DDefine.h"

namespace Zelt::Mechanism {

using S = DEFENSE_STATE_TYPE;

void DTimeExpectFunc::CalcPlayerDefenseStartTime(const DPlayer* p, float curTime, float& start,
                                                 float& startWithoutDelay) {
    start = startWithoutDelay = curTime;
    const DefenseManager* defence = Instance::DEFENSE_MANAGER();
    if (!p || !defence) return;
    const float afterDelay = std::max(curTime, p->CatchDelayEndTime);
    switch (p->State) {
        case S::PitcherHold:
            start = startWithoutDelay = curTime + DDefine::Hold_Throw_ReadyTime;
            break;
        case S::CatcherCatch:
        case S::HaveBall:
            start = startWithoutDelay = afterDelay;
            break;
        case S::HitCatch:
            start = afterDelay;
            startWithoutDelay = defence->HIT_CATCH_MANAGER()->Time();
            break;
        case S::LoseBallCatch:
            start = afterDelay;
            startWithoutDelay = defence->LOSE_BALL_CATCH_MANAGER()->Time();
            break;
        case S::RunToBase:
            start = afterDelay;
            break;
        case S::ThrowCatch:
            startWithoutDelay = defence->THROW_CATCH_MANAGER()->Info.ReachTime;
            start = startWithoutDelay + DDefine::Throw_Catch_Delay;
            break;
        default:
            break;
    }
    // A catch that has already happened lies in the past, so both results are raised to the
    // present. At curTime 5.0, with a hit catch at 4.8 and a delay ending at 5.4, start is 5.4 and
    // startWithoutDelay goes from 4.8 to 5.0.
    start = std::max(start, curTime);
    startWithoutDelay = std::max(startWithoutDelay, curTime);
}

engine::Vector3 DTimeExpectFunc::CalcPlayerDefenseStartPos(const DPlayer* p) {
    const DefenseManager* defence = Instance::DEFENSE_MANAGER();
    if (!p) return engine::Vector3::zero();
    if (defence) {
        if (p->State == S::ThrowCatch) return defence->THROW_MANAGER()->Info.TargetPos;
        if (p->State == S::LoseBallCatch) return defence->LOSE_BALL_CATCH_MANAGER()->CatchPos();
        const DHitCatchManager& hitCatch = *defence->HIT_CATCH_MANAGER();
        // Once the catch time has passed he may have moved on with the ball, so the planned point
        // gives way to his feet.
        if (p->State == S::HitCatch && defence->CurTime() < hitCatch.Time()) return hitCatch.CatchPos();
    }
    return p->GetFootStepPos();
}

engine::Vector3 DTimeExpectFunc::GetDefenseTargetPos(const DPlayer* baseOwner, MBaseType baseType) {
    if (baseType == MBaseType::Relay && baseOwner) return baseOwner->GetFootStepPos();
    return Utility::GetBasePos(baseType);
}

float DTimeExpectFunc::GetBaseCoverTime(MBaseType baseType, float curTime, engine::Vector3 playerPos,
                                        engine::Vector3 targetPos) {
    // A role without a fixed base adds no wait for cover.
    if (baseType < MBaseType::Base1 || baseType > MBaseType::BaseH) return curTime;
    return curTime + DFieldFormationFunction::Calc_SpeedBaseCover(playerPos, targetPos) +
           DDefine::Default_Base_Cover_Delay;
}

}  // namespace Zelt::Mechanism
