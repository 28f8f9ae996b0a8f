/*
 * Works out how a fielder throws: his speed, the ball's flight time and whether the throw can be
 * made, the upward launch speed, and the motion. The flight time rests on the speed for the side
 * he throws to. Standing throws and throws on the run search the same rule table, but each with
 * its own condition check. Speeds, bounce points and motion choices can involve random draws, so
 * equal calls may give different results.
 */
#include "match/fielding/DThrowFunc.h"

#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/fielding/MotionRule.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Option.h"
#include "match/situation/DDefine.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

namespace {

using C = THROW_CONDITION_TYPE;
using D = DEFENSE_DIRECTION;
constexpr float kNever = std::numeric_limits<float>::max();
constexpr float kRadToDeg = 57.29578f;

// 0 means a throw with none of the four flags set. A cancelled delay counts as 1 only when the
// throw is no toss, and a held throw is split by hand into 3 and 4. Values outside 0 to 5 accept.
bool ThrowTypeHolds(const DThrowInfo& info, const DPlayer& thrower, int p) {
    switch (p) {
        case 0:
            return !info.Toss && !info.CancelDelay && !info.Hold && !info.CatcherStealThrow;
        case 1:
            return info.CancelDelay && !info.Toss;
        case 2:
            return info.Toss;
        case 3:
            return info.Hold && !thrower.isLeftHand();
        case 4:
            return info.Hold && thrower.isLeftHand();
        case 5:
            return info.CatcherStealThrow;
        default:
            return true;
    }
}

bool InCatchState(bool inState, const DPlayer& thrower, int p) {
    return inState && thrower.StateParameter == p;
}

bool RunningThrowDisabled() {
    const Option* option = Instance::OPTION();
    return option && option->GetFlag(Option::Flag::Disable_Running_Throw);
}

}  // namespace

float DThrowFunc::CalcSpeed(const DPlayer* player, DEFENSE_DIRECTION dir) {
    if (!player) return 0;
    switch (dir) {
        case D::Front:
            // Rates are percentages: base speed 30 at rate 90 gives 27.
            return player->Base_Throw_Speed * player->Throw_Front_Speed_Rate / 100;
        case D::Back:
            return player->Base_Throw_Speed * player->Throw_Back_Speed_Rate / 100;
        case D::ForeHand:
            return player->Base_Throw_Speed * player->Throw_ForeHand_Speed_Rate / 100;
        case D::BackHand:
            return player->Base_Throw_Speed * player->Throw_BackHand_Speed_Rate / 100;
        // Any other side, None included, ignores the rates and varies the base speed by a random
        // percentage: base 30 with deviation 10 gives 27 to 33.
        default: {
            const float r =
                engine::Random::Range(-player->Throw_Speed_Deviation, player->Throw_Speed_Deviation);
            return player->Base_Throw_Speed * (100 + r) / 100;
        }
    }
}

float DThrowFunc::ThrowBallSpeedDecrease() {
    return BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
}

bool DThrowFunc::CalcThrowTime(const DPlayer* Player, engine::Vector3 startPos, engine::Vector3 Pos,
                               MBaseType Base, float& fTime, bool dontCheckDir) {
    // Set first, so that each false return leaves a time that loses against any real one.
    fTime = kNever;
    if (!Player) return false;
    const float d = engine::Vector3::Distance(startPos, Pos);
    const D dir = dontCheckDir ? D::None
                               : DPlayerFunc::CalcDirection_WideForeHand(
                                     Player->Forward(), Player->isLeftHand(), Pos - startPos);
    const float v = CalcSpeed(Player, dir);
    const float c = ThrowBallSpeedDecrease();
    // A ball that stops short has no real root: that throw cannot be made, by anyone.
    const float discriminant = v * v - 2 * c * d;
    // The negated comparisons also turn away NaN, and they must come before the square root.
    if (!(v > 0) || !(discriminant >= 0)) return false;
    // The smaller root is the ball's first arrival. With v = 30, c = 2 and d = 125 the square root
    // is 20 and t = 5 s; check: 30 * 5 - 2 * 25 / 2 = 125. Without deceleration the formula would
    // divide by zero, hence d / v.
    const float t = c != 0 ? (v - std::sqrt(discriminant)) / c : d / v;
    if (!std::isfinite(t)) return false;
    // A ball that comes down to its launch height after t needs an upward speed of kHalfGravity *
    // t. For t = 5 and v = 30 that is about 12.3, or 22 degrees, so an outfielder can throw it to
    // the relay man but not to a base.
    const float elevation = std::atan2(kHalfGravity * t, v) * kRadToDeg;
    if (Base != MBaseType::Relay && elevation > kMaxOutfieldElevation && !Player->isInfielder()) return false;
    fTime = t;
    return true;
}

float DThrowFunc::CalcThrowMotionTime() { return DDefine::General_Throw_Time; }

float DThrowFunc::CalcToTargetYSpeed(float fXSpeed, engine::Vector3 startPos, engine::Vector3 targetPos,
                                     float StartHeight, float TargetHeight, float CatchDist) {
    // Horizontal speed is taken as constant. With 22 m between the positions, CatchDist 2 and
    // speed 20, t is 1; from height 2 to height 1 the result is 1 - 2 + 2.4525 = 1.4525. As t is a
    // divisor, the distance must exceed CatchDist.
    const float t = (engine::Vector3::Distance(startPos, targetPos) - CatchDist) / fXSpeed;
    return (TargetHeight - StartHeight + kHalfGravity * t * t) / t;
}

float DThrowFunc::CalcOneBoundYSpeed(float fXSpeed, engine::Vector3 startPos, engine::Vector3 targetPos,
                                     float Height) {
    const float d = engine::Vector3::Distance(startPos, targetPos);
    const float shortBy =
        engine::Random::Range(d * DDefine::Throw_OneBound_BoundPos, d * DDefine::Throw_OneBound_BoundPos2);
    // The bounce is at height 0 and Height is the launch height: 36 m to the bounce at speed 36
    // from height 2 gives 0.4525 upward.
    const float t = (d - shortBy) / fXSpeed;
    return (kHalfGravity * t * t - Height) / t;
}

float DThrowFunc::CalcYSpeed_WithHandHeight(float BallTime, float StartHeight, float TargetHeight) {
    return (kHalfGravity * BallTime * BallTime + TargetHeight - StartHeight) / BallTime;
}

bool DThrowFunc::RunningThrowPossible(const DPlayer* player, engine::Vector3 moveVector,
                                      engine::Vector3 TargetPos, float& angle) {
    angle = 0;
    if (RunningThrowDisabled() || !player || !player->isInfielder()) return false;
    const E_PLAYER_POSITION role = player->DefenseRole();
    if (role == E_PLAYER_POSITION::ePP_P || role == E_PLAYER_POSITION::ePP_C) return false;
    // Called for the angle alone; the side it returns is dropped.
    DPlayerFunc::CalcDirection(moveVector, player->isLeftHand(), TargetPos - player->GetFootStepPos(), angle);
    // The search makes its own draw, so with Random conditions the answer can change between
    // calls.
    return SelectRunningThrowMotion(player, angle) != nullptr;
}

const DThrowMotionInfo* DThrowFunc::SelectMotion(const DThrowInfo& info, bool bWaitToThrow) {
    // This must come first, as the distance, the conditions and the two-step choice all
    // dereference the thrower.
    if (!info.Player) return DThrowMotionInfoTBL::GetData(kFallbackMotion);
    // One draw serves the whole search, so Random thresholds in successive rules divide it between
    // them: 40 fails p = 29 and passes a later p = 99.
    const int r = MotionRule::Draw();
    const float d = MotionRule::GroundDistance(info.Player->FootStepPos(), info.TargetPos);
    const DThrowCondition* rule =
        MotionRule::FirstMatch(DThrowMotionConditionTBL::GetData(),
                               [&](C type, int p) { return CheckCondition(type, p, info, d, r); });
    // The search ends at the first matching rule; if its motion record is missing, the fallback is
    // used and no later rule is tried.
    const DThrowMotionInfo* motion = nullptr;
    if (rule)
        motion = DThrowMotionInfoTBL::GetData(UsesTwoStep(info, bWaitToThrow, d) ? rule->DoubleStepID
                                                                                 : rule->Result);
    return motion ? motion : DThrowMotionInfoTBL::GetData(kFallbackMotion);
}

const DThrowMotionInfo* DThrowFunc::SelectRunningThrowMotion(const DPlayer* Player, float angle) {
    if (!Player) return nullptr;
    const int r = MotionRule::Draw();
    const DThrowCondition* rule = MotionRule::FirstMatch(
        DThrowMotionConditionTBL::GetData(),
        [&](C type, int p) { return CheckRunningCondition(type, p, *Player, angle, r); });
    return rule ? DThrowMotionInfoTBL::GetData(rule->Result) : nullptr;
}

bool DThrowFunc::UsesTwoStep(const DThrowInfo& info, bool bWaitToThrow, float d) {
    const DEFENSE_STATE_TYPE state = info.Player->State;
    // Here distance alone decides, and exactly 50 does not take the two-step motion.
    if (state == DEFENSE_STATE_TYPE::PitcherHold || state == DEFENSE_STATE_TYPE::CatcherCatch || bWaitToThrow)
        return d > kTwoStepDistance;
    // A fresh draw, independent of the one that chose the rule.
    return MotionRule::Draw() < info.Player->Throw_TwoStep_Motion_Probability;
}

bool DThrowFunc::CheckCondition(THROW_CONDITION_TYPE type, int p, const DThrowInfo& info, float d, int r) {
    const DPlayer& thrower = *info.Player;
    switch (type) {
        case C::Front:
            return MotionRule::Flag(info.Dir == D::Front, p);
        case C::Back:
            return MotionRule::Flag(info.Dir == D::Back, p);
        case C::ForeHand:
            return MotionRule::Flag(info.Dir == D::ForeHand, p);
        case C::BackHand:
            return MotionRule::Flag(info.Dir == D::BackHand, p);
        case C::InFielder:
            return MotionRule::Flag(thrower.isInfielder(), p);
        case C::DistMin:
            return d >= p;
        case C::DistMax:
            return d <= p;
        case C::ThrowType:
            return ThrowTypeHolds(info, thrower, p);
        case C::CatchRun:
            return MotionRule::Flag(info.RunCatch, p);
        case C::Base1:
            return p != 1 || info.TargetBase == MBaseType::Base1;
        case C::Base2:
            return p != 1 || info.TargetBase == MBaseType::Base2;
        case C::Base3:
            return p != 1 || info.TargetBase == MBaseType::Base3;
        case C::BaseH:
            return p != 1 || info.TargetBase == MBaseType::BaseH;
        case C::Random:
            return r <= p;
        case C::ThrowCatchType:
            return InCatchState(thrower.fullStep.IsThrowCatchState, thrower, p);
        case C::HitCatchType:
            return InCatchState(thrower.fullStep.IsHitCatchState, thrower, p);
        case C::MinAngle:
            return info.LRAngle >= p;
        case C::MaxAngle:
            return info.LRAngle <= p;
        case C::IsLeftHand:
            // Unlike in the base conditions, 0 is a demand too: the thrower must not be
            // left-handed.
            return thrower.isLeftHand() == (p != 0);
        default:
            return true;
    }
}

// Sides, distances and bases are not handled here and so accept, which means they do not narrow
// the choice for a running throw.
bool DThrowFunc::CheckRunningCondition(THROW_CONDITION_TYPE type, int p, const DPlayer& thrower, float angle,
                                       int r) {
    switch (type) {
        case C::ThrowType:
            // Of the kinds 0 to 5 only 1, the cancelled delay, accepts.
            return p == 1 || p < 0 || p > 5;
        case C::CatchRun:
            return p == 1;
        case C::Random:
            return r <= p;
        case C::ThrowCatchType:
            return InCatchState(thrower.fullStep.IsThrowCatchState, thrower, p);
        case C::MinAngle:
            return angle >= p;
        case C::MaxAngle:
            return angle <= p;
        case C::IsLeftHand:
            return thrower.isLeftHand() == (p != 0);
        default:
            return true;
    }
}

}  // namespace Zelt::Mechanism
