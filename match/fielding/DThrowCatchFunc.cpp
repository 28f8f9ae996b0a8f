/*
 * Picks the motion with which a fielder receives a throw. A rounding toss has a fixed motion; for
 * other catches the whole rule table is scanned, the accepted rules with the lowest priority
 * number are gathered, and one of them is drawn at random. Conditions are tested one pair at a
 * time against the catch record, the catcher and the shared defence manager, so the result depends
 * on more than the record passed in.
 */
#include "match/fielding/DThrowCatchFunc.h"

#include <vector>

#include "match/fielding/MotionRule.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"

namespace Zelt::Mechanism {

namespace {

using C = THROW_CATCH_CONDITION_TYPE;
using D = DEFENSE_DIRECTION;

bool IsWideFront(D direction) {
    return direction == D::Front || direction == D::Front_ForeHand || direction == D::Front_BackHand;
}

// Without a defence manager no double play counts as set up.
bool DoublePlaySetUp() {
    const DefenseManager* defence = Instance::DEFENSE_MANAGER();
    return defence && defence->TIME_EXPECT_MANAGER()->SetupDouble;
}

// The line from second to first base as the catcher sees it.
D Base1Side(const DPlayer& catcher) {
    float angle = 0;
    return DPlayerFunc::CalcDirection_Narrow_Side(
        catcher.Forward(), catcher.isLeftHand(),
        Utility::GetBasePos(MBaseType::Base1) - Utility::GetBasePos(MBaseType::Base2), angle);
}

const DThrowCatchMotionCondition* LowestPriority(const DThrowCatchInfo& info) {
    std::vector<const DThrowCatchMotionCondition*> best;
    int bestPriority = DThrowCatchFunc::kPriorityLimit;
    for (const DThrowCatchMotionCondition& rule : DThrowCatchMotionConditionTBL::GetData()) {
        // Equal priorities go on, so that ties are gathered. If rules of priority 50, 20, 20 and
        // 30 would all hold, the 50 is stored, dropped at the first 20, both 20s are kept and the
        // 30 is skipped untested.
        if (rule.Priority > bestPriority) continue;
        if (!MotionRule::AllHold(
                rule, [&](C type, int p) { return DThrowCatchFunc::CheckCondition(type, p, info); }))
            continue;
        if (rule.Priority < bestPriority) best.clear();
        bestPriority = rule.Priority;
        best.push_back(&rule);
    }
    const int n = static_cast<int>(best.size());
    // The index is drawn over [0, n] with n included; n itself means no rule.
    const int i = static_cast<int>(engine::Random::Range(0.0f, static_cast<float>(n)));
    return i >= 0 && i < n ? best[i] : nullptr;
}

}  // namespace

const DThrowCatchMotionInfo* DThrowCatchFunc::SelectMotion(const DThrowCatchInfo& info) {
    if (!info.Player) return nullptr;
    if (info.isRounding) return DThrowCatchMotionInfoTBL::GetData(kRoundingMotion);
    const DThrowCatchMotionCondition* rule = LowestPriority(info);
    // A draw that gives no rule and a Result without a motion record both end in the fallback;
    // another tied rule is not tried.
    const DThrowCatchMotionInfo* motion = rule ? DThrowCatchMotionInfoTBL::GetData(rule->Result) : nullptr;
    return motion ? motion : DThrowCatchMotionInfoTBL::GetData(kFallbackMotion);
}

bool DThrowCatchFunc::CheckCondition(THROW_CATCH_CONDITION_TYPE type, int p, const DThrowCatchInfo& info) {
    switch (type) {
        case C::Front:
            return MotionRule::Flag(info.Dir == D::Front, p);
        case C::Back:
            return MotionRule::Flag(info.Dir == D::Back, p);
        case C::ForeHand:
            return MotionRule::Flag(info.Dir == D::ForeHand, p);
        case C::BackHand:
            return MotionRule::Flag(info.Dir == D::BackHand, p);
        case C::MinCatchTime:
            // p is in milliseconds: 500 needs at least 0.5 s between the start of the catch
            // animation and the catch.
            return p / 1000.0f <= info.ActionTime - info.CatchAnimationStartTime;
        case C::OnBaseCatch:
            return MotionRule::Either(info.OnBaseCatch, p);
        case C::RunCatch:
            return MotionRule::Either(info.RunCatch, p);
        case C::TossCatch:
            return MotionRule::Either(info.tossCatch, p);
        case C::RunnerReachRemainTimeMax:
            // After Init the difference is the largest float, so this rejects until a real one is
            // set. p = 300 also accepts a ball that comes after the runner, where the difference
            // is negative.
            return info.TimeDiffWithRunner <= p / 1000.0f;
        case C::HeightMin:
            return info.Height >= p;
        case C::HeightMax:
            return info.Height <= p;
        case C::Relay:
            return MotionRule::Either(info.TargetBase == MBaseType::Relay, p);
        case C::TagReadyCatch:
            // A running catch is rejected whatever p is.
            return !info.RunCatch && MotionRule::Either(info.tagNeed, p);
        case C::DoublePlay2B:
            // 1 asks for a double play with the throw going to second, 0 for no double play set
            // up; other values accept.
            if (p == 1) return info.TargetBase == MBaseType::Base2 && DoublePlaySetUp();
            return p != 0 || !DoublePlaySetUp();
        case C::Base1Front:
            // Here BackHand counts as front; in the next case ForeHand counts as back.
            return p != 1 || !info.Player || Base1Side(*info.Player) == D::Front ||
                   Base1Side(*info.Player) == D::BackHand;
        case C::Base1Back:
            return p != 1 || !info.Player || Base1Side(*info.Player) == D::Back ||
                   Base1Side(*info.Player) == D::ForeHand;
        case C::Base:
            return p < 1 || p > 4 || static_cast<int>(info.TargetBase) == p;
        case C::OriginalFeetBackCatch:
            return MotionRule::Either(info.Player && info.Player->OriginalFeetBaseCover, p);
        case C::WideFront:
            return MotionRule::Flag(IsWideFront(info.DetailDir), p);
        default:
            return true;
    }
}

}  // namespace Zelt::Mechanism
