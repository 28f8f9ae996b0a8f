#include "match/fielding/DThrowCatchFunc.h"

#include <vector>

#include "match/fielding/MotionRule.h"

namespace Zelt::Mechanism {

namespace {

using C = THROW_CATCH_CONDITION_TYPE;
using D = DEFENSE_DIRECTION;

bool IsWideFront(D direction) {
    return direction == D::Front || direction == D::Front_ForeHand || direction == D::Front_BackHand;
}

const DThrowCatchMotionCondition* LowestPriority(const DThrowCatchInfo& info) {
    std::vector<const DThrowCatchMotionCondition*> best;
    int bestPriority = DThrowCatchFunc::kPriorityLimit;
    for (const DThrowCatchMotionCondition& rule : DThrowCatchMotionConditionTBL::GetData()) {
        if (rule.Priority > bestPriority) continue;
        if (!MotionRule::AllHold(
                rule, [&](C type, int p) { return DThrowCatchFunc::CheckCondition(type, p, info); }))
            continue;
        if (rule.Priority < bestPriority) best.clear();
        bestPriority = rule.Priority;
        best.push_back(&rule);
    }
    if (best.empty()) return nullptr;
    return best[engine::Random::Range(0, static_cast<int>(best.size()))];
}

}  // namespace

const DThrowCatchMotionInfo* DThrowCatchFunc::SelectMotion(const DThrowCatchInfo& info) {
    if (info.isRounding) return DThrowCatchMotionInfoTBL::GetData(kRoundingMotion);
    const DThrowCatchMotionCondition* rule = LowestPriority(info);
    const DThrowCatchMotionInfo* motion = rule ? DThrowCatchMotionInfoTBL::GetData(rule->Result) : nullptr;
    return motion ? motion : DThrowCatchMotionInfoTBL::GetData(kFallbackMotion);
}

bool DThrowCatchFunc::CheckCondition(THROW_CATCH_CONDITION_TYPE type, int p, const DThrowCatchInfo& info) {
    switch (type) {
        case C::Front:
            return MotionRule::Flag(info.direction == D::Front, p);
        case C::Back:
            return MotionRule::Flag(info.direction == D::Back, p);
        case C::ForeHand:
            return MotionRule::Flag(info.direction == D::ForeHand, p);
        case C::BackHand:
            return MotionRule::Flag(info.direction == D::BackHand, p);
        case C::MinCatchTime:
            return info.actionTime - info.catchStartTime >= p / 1000.0f;
        case C::OnBaseCatch:
            return MotionRule::Either(info.OnBaseCatch, p);
        case C::RunCatch:
            return MotionRule::Either(info.RunCatch, p);
        case C::TossCatch:
            return MotionRule::Either(info.TossCatch, p);
        case C::RunnerReachRemainTimeMax:
            return info.runnerRemainTime <= p / 1000.0f;
        case C::HeightMin:
            return info.height >= p;
        case C::HeightMax:
            return info.height <= p;
        case C::Relay:
            return MotionRule::Either(info.Relay, p);
        case C::TagReadyCatch:
            return !info.RunCatch && MotionRule::Either(info.needTag, p);
        case C::DoublePlay2B:
            return p == 1 ? info.targetBase == 2 && info.isDoublePlay : (p == 0 ? !info.isDoublePlay : true);
        case C::Base1Front:
            return p != 1 || info.base1Facing == D::Front || info.base1Facing == D::BackHand;
        case C::Base1Back:
            return p != 1 || info.base1Facing == D::Back || info.base1Facing == D::ForeHand;
        case C::Base:
            return p < 1 || p > 4 || info.targetBase == p;
        case C::OriginalFeetBackCatch:
            return MotionRule::Either(info.catcher && info.catcher->OriginalFeetBaseCover, p);
        case C::WideFront:
            return MotionRule::Flag(IsWideFront(info.detailDirection), p);
        default:
            return true;
    }
}

}  // namespace Zelt::Mechanism
