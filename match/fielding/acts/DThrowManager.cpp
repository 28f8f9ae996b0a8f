/*
 * Fills the single Info record that describes a throw: the players, the motion, the clock times
 * and the launch. Setup works these out from a defence entry, Setup_By_Network copies the times
 * and launch from an event, and the rounding set-ups choose a motion and times without computing a
 * launch. The order inside a set-up matters, since CalcDetail needs a flight time and SetTimes
 * reads the motion already stored in Info.
 */
#include "match/fielding/acts/DThrowManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "match/fielding/DThrowFunc.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/sim/core/EventDefenderThrow.h"
#include "match/sim/core/Utility.h"
#include "match/situation/DDefine.h"
#include "tables/DThrowMotionInfoTBL.h"

namespace Zelt::Mechanism {

namespace {

using D = DEFENSE_DIRECTION;
using R = ROUNDING_TYPE;
constexpr float kRadToDeg = 57.29578f;
// A pick-off is thrown flat: a small fixed rise whatever its length.
constexpr float kHoldYSpeedMin = 0.5f;
constexpr float kHoldYSpeedMax = 0.8f;

engine::Vector3 Ground(engine::Vector3 p) { return {p.x, 0, p.z}; }

D ThrowSide(const DPlayer& thrower, engine::Vector3 target) {
    return DPlayerFunc::CalcDirection_WideForeHand(thrower.Forward(), thrower.isLeftHand(),
                                                   target - thrower.GetFootStepPos());
}

// Maps the rounding type, the throwing side and a random draw to a motion number. For None or
// Normal a draw of 0.7 gives 50003, 1.4 gives 50105 and 2.3 gives 50106, while a player already
// rounding gets 50003 whatever the draw.
int RoundingMotion(const DPlayer& player, D dir, bool alreadyRounding) {
    auto draw = [](float top) { return engine::Random::Range(0.0f, top); };
    switch (player.RoundingType) {
        case R::None:
        case R::Normal: {
            const float r = draw(3);
            if (r < 1 || alreadyRounding) return 50003;
            return r >= 2 ? 50106 : 50105;
        }
        // A backhand throw picks among four motions, one per unit of the draw; other sides split
        // the same range in two halves.
        case R::Base1_Leg_hard: {
            const float r = draw(4);
            if (dir != D::BackHand) return r >= 2 ? 50007 : 50006;
            return r < 1 ? 50004 : (r < 2 ? 50006 : (r < 3 ? 50007 : 50008));
        }
        case R::Base1_Leg_easy: {
            const float r = draw(3);
            if (dir != D::BackHand) return r >= 1.5f ? 50007 : 50006;
            return r < 1 ? 50005 : (r >= 2 ? 50007 : 50006);
        }
        case R::After_Fly_Catch:
            if (player.isInfielder()) return 50009;
            return draw(2) <= 1 ? 50106 : 50107;
        // The side decides here, and a draw is made just for the backhand.
        case R::Outfielder_Running:
            if (dir == D::Front) return 50101;
            if (dir == D::ForeHand) return 50104;
            if (dir == D::BackHand) return draw(2) <= 1 ? 50102 : 50103;
            return 50106;
        default:
            return 50105;
    }
}

}  // namespace

DThrowManager::DThrowManager(DefenseManager* cm) : dManager(cm) { Reset(); }

void DThrowManager::Reset() {
    SetupDone = PlayDone = false;
    Info.Init();
}

// Chains the times from the motion, or from the general values without one. With start 10,
// BeforeDelay 0.2, MotionTime 0.5 and DelayTime 0.3, Time is 10.2, BallStartTime 10.7 and
// DelayEndTime 11.0. The wait is stored but not added to any of them.
void DThrowManager::SetTimes(float startTime, float waitTime, bool withBeforeDelay) {
    const DThrowMotionInfo* motion = Info.MotionInfo;
    const float release = motion ? motion->MotionTime : DDefine::General_Throw_Time;
    const float delay = motion ? motion->DelayTime : DDefine::General_Throw_Delay_Time;
    const float before = motion && withBeforeDelay ? motion->BeforeDelay : 0.0f;
    Info.Time = startTime + before;
    Info.WaitTime = waitTime;
    Info.BallStartTime = Info.Time + release;
    Info.DelayEndTime = Info.BallStartTime + delay;
}

void DThrowManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float, bool bOnBaseCatch) {
    Reset();
    if (!DefenseInfo || !DefenseInfo->Player || !DefenseInfo->Target) return;
    DPlayer* thrower = DefenseInfo->Player;
    engine::Vector3 target = DefenseInfo->Target->GetFootStepPos();
    Info.OnBaseCatch = bOnBaseCatch;
    if (bOnBaseCatch && DefenseInfo->Base >= MBaseType::Base1 && DefenseInfo->Base <= MBaseType::BaseH)
        target = Utility::GetBasePos(DefenseInfo->Base);
    Info.TargetBase = DefenseInfo->Base;
    Info.Player = thrower;
    Info.TargetPlayer = DefenseInfo->Target;
    Info.TargetPos = target;
    Info.Toss = DefenseInfo->Toss;
    Info.Hold = DefenseInfo->Hold;
    Info.CatcherStealThrow = DefenseInfo->CatcherStealThrow;
    Info.CancelDelay = DefenseInfo->CancelDelay;
    Info.RunCatch = DefenseInfo->PlayerOnRunningCatch;
    Info.LRAngle = DefenseInfo->throwLRAngle;
    const bool waitForReceiver = DefenseInfo->TimeDiff > 0;
    // A thrower waiting for his receiver has turned to him already.
    Info.Dir = waitForReceiver ? D::ForeHand : ThrowSide(*thrower, target);
    const engine::Vector3 feet = thrower->GetFootStepPos();
    // Both times passed here count from the decision's StartTime, so RealReachTime does too.
    CalcSpeed(thrower, Info.Dir, DefenseInfo->ReachTime,
              DefenseInfo->ActionStartTime - DefenseInfo->StartTime, engine::Vector3::Distance(target, feet));
    // Gives SelectMotion a launch to judge by. CalcDetail reads Hold, TargetBase and TargetPlayer,
    // which must be in Info by now; the -1 height skips its catch-height branch.
    CalcDetail(Info.RealReachTime, feet, -1, -1);
    Info.MotionInfo = DThrowFunc::SelectMotion(Info, waitForReceiver);
    SetTimes(DefenseInfo->StartTime, DefenseInfo->TimeDiff, true);
    Info.throwWide = DefenseInfo->ThrowWide;
    Info.throwBound = DefenseInfo->ThrowBound;
    SetupDone = true;
}

// The slower of the two flights wins. Over 30 at speed 30 with the motion starting at 0.5, an
// expected arrival of 1.2 becomes 1.5, while one of 2.0 stays.
void DThrowManager::CalcSpeed(const DPlayer* player, DEFENSE_DIRECTION dir, float expectReachTime,
                              float motionStartTime, float Dist) {
    const float v = DThrowFunc::CalcSpeed(player, dir);
    const float expected = expectReachTime - motionStartTime;
    // Without an arm the expected flight stands.
    const float flight = v > 0 ? std::max(Dist / v, expected) : expected;
    Info.RealReachTime = motionStartTime + flight;
}

void DThrowManager::CalcDetail(float ReachTime, engine::Vector3 StartPos, float fTargetY, float catchDist) {
    // The floor also keeps the divisions by T below away from zero.
    const float T = std::max(ReachTime, kMinFlightTime);
    // A relay man may have moved since the set-up, so his position is read again.
    if (Info.TargetBase == MBaseType::Relay && Info.TargetPlayer)
        Info.TargetPos = Info.TargetPlayer->GetFootStepPos();
    // The shifted point is stored back, so TargetPos() reports the wide spot.
    if (Info.throwWide)
        Info.TargetPos =
            CalculateUtility::CalcAdjustXZPosition(Info.TargetPos - Ground(StartPos), Info.TargetPos, 1, 0);
    const float c = DThrowFunc::ThrowBallSpeedDecrease();
    const engine::Vector3 along = Ground(Info.TargetPos) - Ground(StartPos);
    const float d = along.magnitude();
    Info.vDir = d > 0 ? along / d : engine::Vector3::zero();
    // Rising at kHalfGravity * T brings the ball back to its release height after T. The cases
    // below replace this value in turn, so a valid catch height wins over a bounce, and a bounce
    // over a pick-off.
    float vy =
        Info.Hold ? engine::Random::Range(kHoldYSpeedMin, kHoldYSpeedMax) : DThrowFunc::kHalfGravity * T;
    if (Info.throwBound)
        vy = DThrowFunc::CalcOneBoundYSpeed(d / T, Ground(StartPos), Ground(Info.TargetPos), StartPos.y);
    if (fTargetY > 0 && fTargetY < StartPos.y)
        vy = DThrowFunc::CalcToTargetYSpeed(d / T, StartPos, Ground(Info.TargetPos), StartPos.y, fTargetY,
                                            catchDist);
    // Adds back what the deceleration takes: for d 30, T 1 and c 4 the ball leaves at 32 and
    // averages 30.
    const float vx = d / T + 0.5f * c * T;
    Info.Speed = std::sqrt(vx * vx + vy * vy);
    Info.LHAngle = std::atan2(vy, vx) * kRadToDeg;
}

// Solves StartPos.y + vy * T - kHalfGravity * T * T = Height for vy. EndPos should lie on the
// ground plane, because any height in it would count into the distance and vDir.
void DThrowManager::CalcDetailEvenSpeed(float ReachTime, engine::Vector3 StartPos, engine::Vector3 EndPos,
                                        float Height) {
    const float T = std::max(ReachTime, kMinFlightTime);
    const engine::Vector3 along = EndPos - Ground(StartPos);
    const float d = along.magnitude();
    Info.vDir = d > 0 ? along / d : engine::Vector3::zero();
    const float vy = (DThrowFunc::kHalfGravity * T * T + Height - StartPos.y) / T;
    const float vx = d / T;
    Info.LHAngle = std::atan2(vy, vx) * kRadToDeg;
    Info.Speed = std::sqrt(vx * vx + vy * vy);
}

void DThrowManager::Setup_By_Network(const EventDefenderThrow& eThrow) {
    Reset();
    DPlayer* thrower = dManager->GetDPlayer(eThrow.throwPlayerRole);
    DPlayer* receiver = dManager->GetDPlayer(eThrow.throwTargetRole);
    if (!thrower || !receiver) return;
    Info.OnBaseCatch = eThrow.bOnBaseCatch;
    Info.Player = thrower;
    Info.TargetPlayer = receiver;
    Info.TargetPos = eThrow.targetPosition;
    Info.TargetBase = eThrow.targetBase;
    Info.Time = eThrow.fThrowStartTime;
    Info.BallStartTime = eThrow.fBallStartTime;
    // Arrival, angle and speed are taken as sent; neither CalcSpeed nor CalcDetail runs on this
    // path.
    Info.RealReachTime = eThrow.fBallReachTime;
    Info.WaitTime = eThrow.WaitTime;
    Info.LHAngle = eThrow.fThrowAngle;
    Info.Speed = eThrow.fThrowSpeed;
    Info.throwWide = eThrow.bThrowWide;
    Info.throwBound = eThrow.bThrowBound;
    Info.MotionInfo = DThrowMotionInfoTBL::GetData(eThrow.motionParameter);
    // An unknown motion number falls back to a standard one, and if that is absent too, the
    // general delay applies below.
    if (!Info.MotionInfo) Info.MotionInfo = DThrowMotionInfoTBL::GetData(DThrowFunc::kFallbackMotion);
    Info.isRounding = false;
    Info.DelayEndTime = Info.BallStartTime +
                        (Info.MotionInfo ? Info.MotionInfo->DelayTime : DDefine::General_Throw_Delay_Time);
    SetupDone = true;
}

void DThrowManager::Setup_Rounding(DPlayer* player, DPlayer* targetPlayer, float StartTime,
                                   bool alreadyRounding) {
    Reset();
    if (!player || !targetPlayer) return;
    Info.TargetPos = targetPlayer->GetFootStepPos();
    Info.Dir = ThrowSide(*player, Info.TargetPos);
    // Changes the player's own RoundingType, not a copy, and must come before the motion is chosen
    // from it.
    if (player->isInfielder() && player->RoundingType == R::Outfielder_Running)
        player->RoundingType = R::Normal;
    Setup_Rounding_Network(player, targetPlayer, RoundingMotion(*player, Info.Dir, alreadyRounding),
                           StartTime);
}

// Does not call Reset, which would wipe the Dir that Setup_Rounding has just stored. A null
// targetPlayer leaves TargetPos as it was.
void DThrowManager::Setup_Rounding_Network(DPlayer* player, DPlayer* targetPlayer, int roundingMotion,
                                           float StartTime) {
    Info.Player = player;
    Info.TargetPlayer = targetPlayer;
    if (targetPlayer) Info.TargetPos = targetPlayer->GetFootStepPos();
    Info.Toss = Info.Hold = Info.CatcherStealThrow = Info.CancelDelay = Info.RunCatch = false;
    Info.MotionInfo = DThrowMotionInfoTBL::GetData(roundingMotion);
    SetTimes(StartTime, 0, false);
    Info.throwWide = Info.throwBound = false;
    Info.isRounding = true;
    // Setting both flags at once marks the toss as already released.
    SetupDone = PlayDone = true;
}

}  // namespace Zelt::Mechanism
