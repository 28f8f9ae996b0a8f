#include "match/sim/offence/RunnerAIMotion.h"

#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/core/InfoContainer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Zelt::Mechanism {
namespace {

using M = RunnerMotionConstType;
using C = HITBALL_CATCH_TYPE;

float Const(M type) { return RunnerMotionConstTBL::GetData(type); }

float ReachDistance(runner_reach type) {
    switch (type) {
        case runner_reach::base1_normal:
        case runner_reach::base1_out:
        case runner_reach::base1_break:
        case runner_reach::base23_break:
        case runner_reach::base4_normal:
            return 0.3f;
        case runner_reach::base1_compete_1:
        case runner_reach::base1_compete_2:
            return Const(M::finish_safeDist);
        case runner_reach::base1_over_return_1:
        case runner_reach::base23_over_return:
            return Const(M::overrun_return1Dist);
        case runner_reach::base1_over_return_2:
            return Const(M::breakRunDist);
        case runner_reach::base23_normal:
            return Const(M::overrun_return2Dist);
        case runner_reach::base23_head_first:
            return Const(M::sld_head_firstDist);
        case runner_reach::base23_leg:
            return Const(M::sld_bent_legDist);
        case runner_reach::base4_touch:
            return Const(M::sld_base_touchHBDist);
        case runner_reach::base4_leg:
            return Const(M::sld_bent_legHB_1BDist);
        case runner_reach::base4_head_first:
            return Const(M::sld_head_firstHBDist);
        default:
            return 0;
    }
}

bool IsOutfieldBall(C type) {
    return type == C::EasyOutfieldFly_Long || type == C::HardOutfieldFly || type == C::OutfieldHit_Short ||
           type == C::OutfieldHit_Long;
}

bool IsOutfieldHit(C type) { return type == C::OutfieldHit_Short || type == C::OutfieldHit_Long; }

bool EvenDraw() { return Utility::CheckRandomPer100(50); }

}  // namespace

void RunnerAIMotion::Reset() {
    reachmotionDist = 0;
    onEndMotion = false;
    SetRunEndMotion(runner_reach::none, false);
}

void RunnerAIMotion::SetRunBlend(float accel, float direction) {
    AniParamFunc::SetFloat(runner->GetActor(), "fAccelBlend", accel);
    AniParamFunc::SetFloat(runner->GetActor(), "fDirectionBlend", direction);
}

void RunnerAIMotion::SetRunStepMotion(runner_runstep runstep, bool forcePlay) {
    SetRunBlend(1, 0.5f);
    AniParamFunc::SetInt(runner->GetActor(), "nRunStep", static_cast<int>(runstep));
    if (!forcePlay) return;
    AniParamFunc::ClearTriggers(runner->GetActor());
    AniParamFunc::SetTrigger(runner->GetActor(), "tRun");
}

void RunnerAIMotion::SetRunEndMotion(runner_reach reach, bool forcePlay) {
    AniParamFunc::SetInt(runner->GetActor(), "nEndType", static_cast<int>(reach));
    if (forcePlay) SetRunStepMotion(runner_runstep::end, true);
}

void RunnerAIMotion::SetRunEventAction(runner_event action, int value) {
    AniParamFunc::SetInt(runner->GetActor(), "nRunnerEventValue", static_cast<int>(action));
    AniParamFunc::SetInt(runner->GetActor(), "nRunnerValue", value);
    AniParamFunc::ClearTriggers(runner->GetActor());
    AniParamFunc::SetTrigger(runner->GetActor(), "tRunnerEvent");
}

void RunnerAIMotion::SetLeadAction(int typeNum) {
    AniParamFunc::SetInt(runner->GetActor(), "LeadType", typeNum);
    AniParamFunc::ClearTriggers(runner->GetActor());
    AniParamFunc::SetTrigger(runner->GetActor(), "tLead");
}

void RunnerAIMotion::SetReachMotion(runner_reach type, bool isForce, bool isIncludeDist) {
    SetRunEndMotion(type, false);
    reachmotionDist = 0;
    if (!isForce || isIncludeDist) reachmotionDist = ReachDistance(type);
    if (!isForce) return;
    onEndMotion = false;
    SetRunStepMotion(runner_runstep::end, true);
}

void RunnerAIMotion::SetReachMotion_Distance(bool isDefault) {
    SetReachMotion(isDefault && runner->isAdvance ? SetReachMotion_Default() : SetReachMotion_Distance(),
                   false, false);
}

runner_reach RunnerAIMotion::SetReachMotion_Default() {
    const MBaseType target = runner->targetBase;
    if (target == MBaseType::Base2 || target == MBaseType::Base3)
        return runner->isSteal ? runner_reach::base23_head_first : runner_reach::base23_normal;
    if (target == MBaseType::BaseH)
        return runner->isSteal ? runner_reach::base4_head_first : runner_reach::base4_normal;
    if (target != MBaseType::Base1 || runner->isSteal) return runner_reach::base1_normal;

    const InfoContainer* info = Instance::INFO_CONTAINER();
    const C catchType = info ? info->hitBallCatchType : C::None;
    const float lr = info ? info->LRValue : 0;
    if (IsOutfieldBall(catchType)) {
        if (lr > 0) return runner_reach::base1_break;
        const float runTime = AIFunc::CalcExpectedRunTime(
            runner, runner->GetPosition(), Utility::GetBasePos(MBaseType::Base1), false, false);
        if (Utility::GetDefenseExpectTimeFromNow(1, runner->isForce) > runTime + 2 && runner->curvedMove())
            return EvenDraw() ? runner_reach::base1_over_return_1 : runner_reach::base1_over_return_2;
        return runner_reach::base1_break;
    }
    if (!runner->curvedMove()) return runner_reach::base1_normal;
    if (lr > 0) return runner_reach::base1_break;
    return EvenDraw() ? runner_reach::base1_over_return_2 : runner_reach::base1_over_return_1;
}

runner_reach RunnerAIMotion::SetReachMotion_Distance() {
    if (runner->isAdvance && runner->targetBase == MBaseType::Base1) return runner_reach::base1_normal;
    const float t = AIFunc::CalcExpectedReachTime2Throw(runner);
    const bool home = runner->targetBase == MBaseType::BaseH;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool outfieldHit = info && IsOutfieldHit(info->hitBallCatchType);
    const bool toNextBase = runner->isAdvance &&
                            static_cast<int>(runner->targetBase) == static_cast<int>(runner->startBase()) + 1;
    if (t < Const(M::headfirstTime)) {
        if (home) return EvenDraw() ? runner_reach::base4_head_first : runner_reach::base4_touch;
        const OffenseManager* offense = Instance::OFFENSE_MANAGER();
        if ((offense && offense->currOutCount <= 1) || outfieldHit) return runner_reach::base23_head_first;
        return toNextBase ? runner_reach::base23_normal : runner_reach::base23_head_first;
    }
    if (t < Const(M::bentLegTime)) {
        if (home) return runner_reach::base4_leg;
        if (outfieldHit) return runner_reach::base23_leg;
        return toNextBase ? runner_reach::base23_normal : runner_reach::base23_leg;
    }
    if (home) return runner_reach::base4_normal;
    if (runner->isAdvance) return runner_reach::base23_break;
    return t < Const(M::bentLegRandomTime) && EvenDraw() ? runner_reach::base23_leg
                                                         : runner_reach::base23_normal;
}

void RunnerAIMotion::SetReachMotion_ThrowBase() {
    if (runner->isSteal || (runner->isAdvance && runner->targetBase == MBaseType::Base1)) return;
    SetReachMotion(
        runner->targetBase == MBaseType::BaseH ? runner_reach::base4_touch : runner_reach::base23_head_first,
        false, false);
}

void RunnerAIMotion::SetReachmotion_BaseReach() {
    if (runner->targetBase != runner->reserveBase || runner->isOut) return;
    if (AniParamFunc::GetInt(runner->GetActor(), "nRunnerEventValue") != 0 ||
        AniParamFunc::GetInt(runner->GetActor(), "nEndType") != 0)
        return;
    int base = static_cast<int>(runner->targetBase);
    if (runner->isAdvance && reachmotionDist == 0) base = static_cast<int>(runner->currentBase) + 1;
    runner_reach motion = runner_reach::none;
    if (base == 1) motion = runner_reach::base1_normal;
    if (base == 2 || base == 3) motion = runner_reach::base23_normal;
    if (base == 4) motion = runner_reach::base4_normal;
    SetRunEndMotion(motion, false);
    reachmotionDist = 0;
    onEndMotion = false;
    SetRunStepMotion(runner_runstep::end, true);
}

}  // namespace Zelt::Mechanism
