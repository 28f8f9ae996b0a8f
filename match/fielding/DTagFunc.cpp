/*
 * Turns a planned tag into a motion record by walking the rule table in its stored order and
 * testing each rule's conditions against the tag's side and the ball's height.
 */
#include "match/fielding/DTagFunc.h"

#include "match/fielding/MotionRule.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"

namespace Zelt::Mechanism {

using C = TAG_CAST_CONDITION_TYPE;

const DTagCastMotionInfo* DTagFunc::SelectMotion(const DTagInfo& info) {
    if (!info.Player) return nullptr;
    for (const DTagCastMotionCondition& rule : DTagCastMotionConditionTBL::GetData()) {
        if (!MotionRule::AllHold(rule, [&](C type, int p) { return CheckCondition(type, p, info); }))
            continue;
        // A matching rule whose Result has no motion record is passed over, and the search goes on
        // with the next rule.
        if (const DTagCastMotionInfo* motion = DTagCastMotionInfoTBL::GetData(rule.Result)) return motion;
    }
    return DTagCastMotionInfoTBL::GetData(kFallbackMotion);
}

bool DTagFunc::CheckCondition(TAG_CAST_CONDITION_TYPE type, int p, const DTagInfo& info) {
    switch (type) {
        case C::ForeHand:
            return MotionRule::Flag(info.Dir == TAG_TYPE::ForeHandTag, p);
        case C::Front:
            return MotionRule::Flag(info.Dir == TAG_TYPE::FrontTag, p);
        case C::BackHand:
            return MotionRule::Flag(info.Dir == TAG_TYPE::BackHandTag, p);
        case C::HeightMin:
            return info.Height >= p;
        case C::HeightMax:
            return info.Height <= p;
        // An unhandled condition type accepts, so it never blocks a rule.
        default:
            return true;
    }
}

}  // namespace Zelt::Mechanism
