/*
 * Resets a base play and converts its stored times, which mix spans and clock times, into arrival
 * times and remaining seconds.
 */
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"

#include "match/situation/DDefine.h"

namespace Zelt::Mechanism {

void DBaseDefenseTimeInfo::Init() {
    Type = DEFENSE_STATE_TYPE::None;
    Player = Target = nullptr;
    Base = MBaseType::None;
    StartTime = ActionStartTime = ReachTime = TimeDiff = RelayExpectTime = 0;
    OnIdle = ThrowWide = ThrowBound = Hold = Toss = false;
    ThrowTargetRunCatch = CancelDelay = RunForTag = tagNeed = CatcherStealThrow = false;
    throwLRAngle = 0;
}

float DBaseDefenseTimeInfo::GetReachTime(float curTime) const {
    // ReachTime is a span: 2 with a StartTime of 5 arrives at 7, but an idle play at curTime 6
    // arrives at 8.
    return ReachTime + (OnIdle ? curTime : StartTime);
}

float DBaseDefenseTimeInfo::TagReadyTime(bool bRunnerForce) const {
    return bRunnerForce || Type == DEFENSE_STATE_TYPE::Tag ? 0.0f : DDefine::Default_Tag_Ready_Time;
}

float DBaseDefenseTimeInfo::GetReachTimeFromNow(float curTime, bool bRunnerForce, bool) const {
    // For an idle play curTime cancels out, leaving ReachTime plus any tag time.
    return GetReachTime(curTime) - curTime + TagReadyTime(bRunnerForce);
}

float DBaseDefenseTimeInfo::GetRelayExpectTimeFromNow(float curTime, bool bRunnerForce, bool) const {
    // RelayExpectTime is already a clock time, so no start is added.
    return RelayExpectTime - curTime + TagReadyTime(bRunnerForce);
}

void DBaseDefenseTimeInfo::ReCalcBallStartTime(float ballStartTime) {
    // Must run before ActionStartTime is overwritten: reach 3, release 1, new release 1.5 gives
    // 3.5.
    ReachTime = ReachTime - ActionStartTime + ballStartTime;
    ActionStartTime = ballStartTime;
}

}  // namespace Zelt::Mechanism
