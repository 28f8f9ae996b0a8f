#include "match/fielding/DThrowFunc.h"

#include "match/fielding/MotionRule.h"

namespace Zelt::Mechanism {

namespace {

using C = THROW_CONDITION_TYPE;

bool ThrowTypeHolds(const DThrowInfo& info, int p) {
    switch (p) {
        case 0:
            return !info.Toss && !info.CancelDelay && !info.Hold && !info.CatcherStealThrow;
        case 1:
            return info.CancelDelay && !info.Toss;
        case 2:
            return info.Toss;
        case 3:
            return info.Hold && !info.thrower->isLeftHand();
        case 4:
            return info.Hold && info.thrower->isLeftHand();
        case 5:
            return info.CatcherStealThrow;
        default:
            return true;
    }
}

bool InCatchState(bool inState, const DPlayer& thrower, int p) {
    return inState && thrower.StateParameter == p;
}

}  // namespace

const DThrowMotionInfo* DThrowFunc::SelectMotion(const DThrowInfo& info, bool isWaitThrow) {
    if (!info.thrower) return DThrowMotionInfoTBL::GetData(kFallbackMotion);
    int r = MotionRule::Draw();
    float d = MotionRule::GroundDistance(info.thrower->FootStepPos(), info.targetPos);
    const DThrowCondition* rule =
        MotionRule::FirstMatch(DThrowMotionConditionTBL::GetData(),
                               [&](C type, int p) { return CheckCondition(type, p, info, d, r); });
    const DThrowMotionInfo* motion = nullptr;
    if (rule)
        motion = DThrowMotionInfoTBL::GetData(UsesTwoStep(info, isWaitThrow, d) ? rule->DoubleStepID
                                                                                : rule->Result);
    return motion ? motion : DThrowMotionInfoTBL::GetData(kFallbackMotion);
}

const DThrowMotionInfo* DThrowFunc::SelectRunningThrowMotion(const DThrowInfo& info, float angle) {
    if (!info.thrower) return nullptr;
    int r = MotionRule::Draw();
    const DThrowCondition* rule =
        MotionRule::FirstMatch(DThrowMotionConditionTBL::GetData(),
                               [&](C type, int p) { return CheckRunningCondition(type, p, info, angle, r); });
    return rule ? DThrowMotionInfoTBL::GetData(rule->Result) : nullptr;
}

bool DThrowFunc::UsesTwoStep(const DThrowInfo& info, bool isWaitThrow, float d) {
    DEFENSE_STATE_TYPE state = info.thrower->State;
    if (state == DEFENSE_STATE_TYPE::PitcherHold || state == DEFENSE_STATE_TYPE::CatcherCatch || isWaitThrow)
        return d > kTwoStepDistance;
    return MotionRule::Draw() < info.thrower->Throw_TwoStep_Motion_Probability;
}

bool DThrowFunc::CheckCondition(THROW_CONDITION_TYPE type, int p, const DThrowInfo& info, float d, int r) {
    const DPlayer& thrower = *info.thrower;
    switch (type) {
        case C::Front:
            return MotionRule::Flag(info.direction == DEFENSE_DIRECTION::Front, p);
        case C::Back:
            return MotionRule::Flag(info.direction == DEFENSE_DIRECTION::Back, p);
        case C::ForeHand:
            return MotionRule::Flag(info.direction == DEFENSE_DIRECTION::ForeHand, p);
        case C::BackHand:
            return MotionRule::Flag(info.direction == DEFENSE_DIRECTION::BackHand, p);
        case C::InFielder:
            return MotionRule::Flag(thrower.isInfielder(), p);
        case C::DistMin:
            return d >= p;
        case C::DistMax:
            return d <= p;
        case C::ThrowType:
            return ThrowTypeHolds(info, p);
        case C::CatchRun:
            return MotionRule::Flag(info.RunCatch, p);
        case C::Base1:
            return p != 1 || info.targetBase == 1;
        case C::Base2:
            return p != 1 || info.targetBase == 2;
        case C::Base3:
            return p != 1 || info.targetBase == 3;
        case C::BaseH:
            return p != 1 || info.targetBase == 4;
        case C::Random:
            return r <= p;
        case C::ThrowCatchType:
            return InCatchState(thrower.IsThrowCatchState, thrower, p);
        case C::HitCatchType:
            return InCatchState(thrower.IsHitCatchState, thrower, p);
        case C::MinAngle:
            return info.angle >= p;
        case C::MaxAngle:
            return info.angle <= p;
        case C::IsLeftHand:
            return thrower.isLeftHand() == (p != 0);
        default:
            return true;
    }
}

bool DThrowFunc::CheckRunningCondition(THROW_CONDITION_TYPE type, int p, const DThrowInfo& info, float angle,
                                       int r) {
    const DPlayer& thrower = *info.thrower;
    switch (type) {
        case C::ThrowType:
            return p == 1 || p < 0 || p > 5;
        case C::CatchRun:
            return p == 1;
        case C::Random:
            return r <= p;
        case C::ThrowCatchType:
            return InCatchState(thrower.IsThrowCatchState, thrower, p);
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
