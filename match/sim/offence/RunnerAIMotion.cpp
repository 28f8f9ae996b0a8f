/*
 * Turns the state of a runner or batter into parameters of his animation controller. Finish
 * motions for a run come from one of two choosers, one going by the target base and kind of hit,
 * the other by how close the play is, and are stored as nEndType together with reachmotionDist,
 * either for later or for playing at once. Batting steps and swings are derived from the shared
 * play info in the same way. Parameters are written before the trigger, and every trigger is
 * preceded by ClearTriggers, so a transition starts with its values in place and no older trigger
 * competing with it.
 */
#include "match/sim/offence/RunnerAIMotion.h"

#include <iterator>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "match/ball/BallManager.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tables/GameGlobal.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Zelt::Mechanism {
namespace {

using M = RunnerMotionConstType;
using C = HITBALL_CATCH_TYPE;
using Kind = engine::AnimatorControllerParameterType;
using Param = RunnerAIMotion::Param;

// In the order of RunnerAIMotion::Param.
constexpr ControllerParams::Entry kParams[] = {
    {"fAccelBlend", Kind::Float},
    {"fDirectionBlend", Kind::Float},
    {"fSwingSpeed", Kind::Float},
    {"fHitBlendX", Kind::Float},
    {"fHitBlendY", Kind::Float},
    {"nRunStep", Kind::Int},
    {"nEndType", Kind::Int},
    {"nRunnerEventValue", Kind::Int},
    {"nRunnerValue", Kind::Int},
    {"LeadType", Kind::Int},
    {"nHitStep", Kind::Int},
    {"nStrikeZone", Kind::Int},
    {"nSwing", Kind::Int},
    {"nBatterValue", Kind::Int},
    {"nEventType", Kind::Int},
    {"nEventDetailType", Kind::Int},
    {"bBunt", Kind::Bool},
    {"bReady", Kind::Bool},
    {"bHit", Kind::Bool},
    {"bLead", Kind::Bool},
    {"bLeft", Kind::Bool},
    {"tRun", Kind::Trigger},
    {"tRunnerEvent", Kind::Trigger},
    {"tLead", Kind::Trigger},
    {"tCurrBatter", Kind::Trigger},
    {"tEvent", Kind::Trigger},
};
// Param values index kParams directly, so a new entry has to go in the same place in both lists.
// This check catches a differing count but not two swapped rows.
static_assert(std::size(kParams) == static_cast<std::size_t>(Param::Count));

std::size_t At(Param param) { return static_cast<std::size_t>(param); }

float Const(M type) { return RunnerMotionConstTBL::GetData(type); }

// The distance that goes with a finish motion, partly fixed and partly from the constants table.
// Types without a case, none among them, give 0.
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

// Flies count here as well as hits, unlike in IsOutfieldHit. The choice at first base uses this
// wider test, the choice by time the narrower one.
bool IsOutfieldBall(C type) {
    return type == C::EasyOutfieldFly_Long || type == C::HardOutfieldFly || type == C::OutfieldHit_Short ||
           type == C::OutfieldHit_Long;
}

bool IsOutfieldHit(C type) { return type == C::OutfieldHit_Short || type == C::OutfieldHit_Long; }

bool EvenDraw() { return Utility::CheckRandomPer100(50); }

// Where v lies from the centre c towards either edge half away: -1 to 1.
float Blend(float v, float c, float half) {
    // With c = 1.0 and half = 0.2, v = 1.1 gives 0.5 and v = 0.9 gives -0.5. The lower side
    // measures towards c - half and negates the result.
    if (v > c) return Utility::Ratio(c, c + half, v);
    if (v < c) return -Utility::Ratio(c, c - half, v);
    return 0;
}

}  // namespace

// The owner is kept as a plain pointer. RunnerAI holds this object in a unique_ptr, so the owner
// outlives it.
RunnerAIMotion::RunnerAIMotion(RunnerAI* owner) : runner(owner), params(kParams) {}

// The setters ask the runner for his animator on every write instead of keeping it, so a changed
// model needs no rebinding here. The pointer handed on may be null.
void RunnerAIMotion::SetInt(Param param, int value) { params.SetInt(runner->Animator(), At(param), value); }
void RunnerAIMotion::SetFloat(Param param, float value) {
    params.SetFloat(runner->Animator(), At(param), value);
}
void RunnerAIMotion::SetBool(Param param, bool value) {
    params.SetBool(runner->Animator(), At(param), value);
}
void RunnerAIMotion::SetTrigger(Param param) { params.SetTrigger(runner->Animator(), At(param)); }
void RunnerAIMotion::ClearTriggers() { params.ClearTriggers(runner->Animator()); }

void RunnerAIMotion::Reset() {
    reachmotionDist = 0;
    onEndMotion = false;
    // With forcePlay false this only writes nEndType. No trigger fires, so a reset does not start
    // a finish motion.
    SetRunEndMotion(runner_reach::none, false);
}

void RunnerAIMotion::SetRunBlend(float accel, float direction) {
    SetFloat(Param::fAccelBlend, accel);
    SetFloat(Param::fDirectionBlend, direction);
}

void RunnerAIMotion::SetRunStepMotion(runner_runstep runstep, bool forcePlay) {
    // Every step change overwrites the run blend with these values, so a caller wanting another
    // blend must call SetRunBlend afterwards.
    SetRunBlend(1, 0.5f);
    SetInt(Param::nRunStep, static_cast<int>(runstep));
    if (!forcePlay) return;
    // Clearing has to come before setting, or the new tRun would be wiped with the rest. An
    // unforced call returns earlier and leaves pending triggers alone.
    ClearTriggers();
    SetTrigger(Param::tRun);
}

void RunnerAIMotion::SetRunEndMotion(runner_reach reach, bool forcePlay) {
    SetInt(Param::nEndType, static_cast<int>(reach));
    if (forcePlay) SetRunStepMotion(runner_runstep::end, true);
}

void RunnerAIMotion::SetRunEventAction(runner_event action, int value) {
    // SetReachmotion_BaseReach reads this parameter back and plays nothing while it is non-zero,
    // so a running event holds off the plain finish.
    SetInt(Param::nRunnerEventValue, static_cast<int>(action));
    SetInt(Param::nRunnerValue, value);
    ClearTriggers();
    SetTrigger(Param::tRunnerEvent);
}

void RunnerAIMotion::SetLeadAction(int typeNum) {
    SetInt(Param::LeadType, typeNum);
    ClearTriggers();
    SetTrigger(Param::tLead);
}

// Unforced, this stores the finish and its distance for later and leaves onEndMotion as it was.
// Forced, it plays the finish now, and the distance stays 0 unless isIncludeDist is set. For
// base1_normal, (false, false) stores 0.3, (true, false) stores 0 and (true, true) stores 0.3 and
// plays.
void RunnerAIMotion::SetReachMotion(runner_reach type, bool isForce, bool isIncludeDist) {
    SetRunEndMotion(type, false);
    reachmotionDist = 0;
    if (!isForce || isIncludeDist) reachmotionDist = ReachDistance(type);
    if (!isForce) return;
    onEndMotion = false;
    SetRunStepMotion(runner_runstep::end, true);
}

// Chooses and stores a finish without playing it. isDefault counts only for an advancing runner;
// one going back is judged by time whatever the caller passes.
void RunnerAIMotion::SetReachMotion_Distance(bool isDefault) {
    SetReachMotion(isDefault && runner->isAdvance ? SetReachMotion_Default() : SetReachMotion_Distance(),
                   false, false);
}

// Only returns a choice and writes no parameter; the caller passes it to SetReachMotion.
runner_reach RunnerAIMotion::SetReachMotion_Default() {
    const MBaseType target = runner->targetBase;
    if (target == MBaseType::Base2 || target == MBaseType::Base3)
        return runner->isSteal ? runner_reach::base23_head_first : runner_reach::base23_normal;
    if (target == MBaseType::BaseH)
        return runner->isSteal ? runner_reach::base4_head_first : runner_reach::base4_normal;
    // Besides a steal of first, this catches targets that are no base at all, such as None, so the
    // code below deals only with an ordinary run to first.
    if (target != MBaseType::Base1 || runner->isSteal) return runner_reach::base1_normal;

    const InfoContainer* info = Instance::INFO_CONTAINER();
    const C catchType = info ? info->hitBallCatchType : C::None;
    const float lr = info ? info->LRValue : 0;
    if (IsOutfieldBall(catchType)) {
        if (lr > 0) return runner_reach::base1_break;
        const float runTime = AIFunc::CalcExpectedRunTime(
            runner, runner->GetPosition(), Utility::GetBasePos(MBaseType::Base1), false, false);
        // The overrun finishes need both a curved run and a defence time more than 2 above his
        // own. With a run time of 4, a defence time of 6 still gives base1_break and 6.5 allows
        // the draw.
        if (Utility::GetDefenseExpectTimeFromNow(1, runner->isForce) > runTime + 2 && runner->curvedMove())
            return EvenDraw() ? runner_reach::base1_over_return_1 : runner_reach::base1_over_return_2;
        return runner_reach::base1_break;
    }
    // For other balls the curved run is tested before LRValue, so a straight run ends in
    // base1_normal whichever side the ball went. Without play info this branch is the one taken,
    // with lr at 0.
    if (!runner->curvedMove()) return runner_reach::base1_normal;
    if (lr > 0) return runner_reach::base1_break;
    return EvenDraw() ? runner_reach::base1_over_return_2 : runner_reach::base1_over_return_1;
}

// Picks the finish by the expected time between his arrival and the throw, tightest band first.
// Only an advance to first is exempt: a runner returning to first passes through here and gets one
// of the base23 motions.
runner_reach RunnerAIMotion::SetReachMotion_Distance() {
    if (runner->isAdvance && runner->targetBase == MBaseType::Base1) return runner_reach::base1_normal;
    const float t = AIFunc::CalcExpectedReachTime2Throw(runner);
    const bool home = runner->targetBase == MBaseType::BaseH;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool outfieldHit = info && IsOutfieldHit(info->hitBallCatchType);
    // Relies on MBaseType numbering the bases in running order. From first to second, 1 + 1 = 2,
    // is true; from first to third is false.
    const bool toNextBase = runner->isAdvance &&
                            static_cast<int>(runner->targetBase) == static_cast<int>(runner->startBase()) + 1;
    if (t < Const(M::headfirstTime)) {
        if (home) return EvenDraw() ? runner_reach::base4_head_first : runner_reach::base4_touch;
        const OffenseManager* offense = Instance::OFFENSE_MANAGER();
        // A head-first slide needs at most one out or an outfield hit. Otherwise, also when there
        // is no offence manager, a runner advancing by a single base stays on his feet with
        // base23_normal.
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
    // Only a runner going back gets this far. The draw is made only when t is below
    // bentLegRandomTime; with more time he always takes the normal finish.
    return t < Const(M::bentLegRandomTime) && EvenDraw() ? runner_reach::base23_leg
                                                         : runner_reach::base23_normal;
}

// Swaps the stored finish for a slide or touch without playing it. A stealing runner and one
// advancing to first keep the finish they already have.
void RunnerAIMotion::SetReachMotion_ThrowBase() {
    if (runner->isSteal || (runner->isAdvance && runner->targetBase == MBaseType::Base1)) return;
    SetReachMotion(
        runner->targetBase == MBaseType::BaseH ? runner_reach::base4_touch : runner_reach::base23_head_first,
        false, false);
}

void RunnerAIMotion::SetReachmotion_BaseReach() {
    // A runner whose reserved base differs from his target means to go on, so no finish is played
    // for him.
    if (runner->targetBase != runner->reserveBase || runner->isOut) return;
    // The values are read back from the animator, so a finish or event set by any of the methods
    // above is not replaced by the plain one.
    if (AniParamFunc::GetInt(runner->GetActor(), "nRunnerEventValue") != 0 ||
        AniParamFunc::GetInt(runner->GetActor(), "nEndType") != 0)
        return;
    int base = static_cast<int>(runner->targetBase);
    // While he advances with no stored distance, the base is counted from currentBase: standing at
    // 1 gives 2 and so base23_normal. A number outside 1 to 4 leaves the motion at none, yet the
    // end step is still played.
    if (runner->isAdvance && reachmotionDist == 0) base = static_cast<int>(runner->currentBase) + 1;
    runner_reach motion = runner_reach::none;
    if (base == 1) motion = runner_reach::base1_normal;
    if (base == 2 || base == 3) motion = runner_reach::base23_normal;
    if (base == 4) motion = runner_reach::base4_normal;
    SetRunEndMotion(motion, false);
    // Cleared only now because the choice of base above depends on the old value.
    reachmotionDist = 0;
    onEndMotion = false;
    SetRunStepMotion(runner_runstep::end, true);
}

// Writes the values common to all steps first, then lets the step set its flags and fire
// tCurrBatter. A step without a case updates the values but fires nothing.
void RunnerAIMotion::OnBatterHitStepMotion(batter_hitstep hitstep) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return;
    SetInt(Param::nHitStep, static_cast<int>(hitstep));
    SetInt(Param::nStrikeZone, static_cast<int>(info->strikezoneType));
    SetInt(Param::nSwing, static_cast<int>(info->swingType));
    SetFloat(Param::fSwingSpeed, info->swingSpeed);
    SetBool(Param::bBunt, info->isBuntReady);
    switch (hitstep) {
        case batter_hitstep::wait:
            SetHitStepParameter(false, false, false);
            break;
        case batter_hitstep::ready:
            SetHitStepParameter(true, false, false);
            break;
        case batter_hitstep::hit:
        case batter_hitstep::swing:
            SetHitStepParameter(true, info->isHit, false);
            break;
        case batter_hitstep::cancel: {
            // He steps out when the pitch crosses the plate beyond the zone's edge on his side.
            const BallManager* ball = Instance::BALL_MANAGER();
            const float x = ball ? ball->splineZeroPos().x : 0.0f;
            const float centre = info->StrikeZoneCenter().x, half = info->StrikeZoneSize().width / 2;
            // The edge depends on his batting side. With centre 0 and half 0.2, a ball at x = 0.25
            // is beyond for a left-hander but not for a right-hander, who needs x below -0.2.
            const bool beyond = runner->isLeftHand() ? x > centre + half : x < centre - half;
            SetInt(Param::nBatterValue, beyond ? 1 : 0);
            SetHitStepParameter(true, false, false);
            break;
        }
        default:
            break;
    }
}

// The third argument is ignored. Both flags are written before the trigger so that the transition
// sees them.
void RunnerAIMotion::SetHitStepParameter(bool ready, bool hit, bool) {
    SetBool(Param::bReady, ready);
    SetBool(Param::bHit, hit);
    ClearTriggers();
    SetTrigger(Param::tCurrBatter);
}

void RunnerAIMotion::SetClearBatterBoxMotion(Batter_ClearBox clearType) {
    // Once his role is no longer batter the call does nothing, so it must come before the role
    // changes.
    if (runner->playerRole() != E_PLAYER_POSITION::ePP_BATTER) return;
    SetInt(Param::nEventType, 9);
    SetInt(Param::nEventDetailType, static_cast<int>(clearType));
    ClearTriggers();
    SetTrigger(Param::tEvent);
}

// A contact inside both dead zones swings through the centre.
void RunnerAIMotion::GetHitSwingMotion(bool isBunt, engine::Vector3 hitPos, batter_swing& swingType,
                                       strikezoneArea& zoneType) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // Without play info both output arguments keep the caller's values, so the caller should
    // initialise them.
    if (!info) return;
    const engine::Vector3 c = info->StrikeZoneCenter();
    const float w = info->StrikeZoneSize().width, h = info->StrikeZoneSize().height;
    const float blendX = Blend(hitPos.x, c.x, w / 2), blendY = Blend(hitPos.y, c.y, h / 2);
    SetFloat(Param::fHitBlendX, blendX);
    SetFloat(Param::fHitBlendY, blendY);
    const GameGlobal& global = GameGlobal::Inst();
    const float dX = global.HitBlendDeadZone_X, dY = global.HitBlendDeadZone_Y;
    zoneType = strikezoneArea::mid_center;
    // One axis outside its dead zone is enough to look up a zone. A blend exactly on the edge
    // still counts as inside here.
    if (blendX < -dX || blendX > dX || blendY < -dY || blendY > dY)
        zoneType = GetHitBlendXYIndex(blendX, blendY, runner->isLeftHand());
    if (info->isHit) {
        if (info->isFoul) {
            swingType = isBunt ? batter_swing::bunt_foul : batter_swing::foul;
        } else {
            swingType = GetHitSwingType(runner, zoneType, isBunt);
            if (swingType == batter_swing::hit_homerun_1 || swingType == batter_swing::hit_homerun_2)
                zoneType = strikezoneArea::mid_center;
        }
        return;
    }
    swingType = info->isHitByPitch ? batter_swing::hit_normal : GetHutSwingType(isBunt);
}

// Rows run from high to low and columns from low x to high x, numbered from 1. With dead zones of
// 0.2, blends (-0.5, 0.5) give row 0, column 0 and value 1, while (0, 0) gives 1 * 3 + 1 + 1 = 5.
// strikezoneArea must keep this numbering. The handedness argument is not used, so columns are not
// mirrored.
strikezoneArea RunnerAIMotion::GetHitBlendXYIndex(float blendX, float blendY, bool) {
    const GameGlobal& global = GameGlobal::Inst();
    const int column =
        blendX < -global.HitBlendDeadZone_X ? 0 : (blendX >= global.HitBlendDeadZone_X ? 2 : 1);
    const int row = blendY < -global.HitBlendDeadZone_Y ? 2 : (blendY >= global.HitBlendDeadZone_Y ? 0 : 1);
    return static_cast<strikezoneArea>(row * 3 + column + 1);
}

// Only the bunt flag and the play info decide; the runner and zone are ignored. A home run short
// of bigHomerunDistance is judged by distance like any other hit, and a longer ball that is no
// home run gets hit_power if it reaches bigHitDistance.
batter_swing RunnerAIMotion::GetHitSwingType(RunnerAI*, strikezoneArea, bool isBunt) {
    if (isBunt) return batter_swing::bunt_swing;
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const float d = info ? info->impactDistance : 0.0f;
    if (d >= GameGlobal::bigHomerunDistance && info->hitResult == HitResult::Homerun)
        return Utility::CheckRandomPer100(50) ? batter_swing::hit_homerun_1 : batter_swing::hit_homerun_2;
    return d >= GameGlobal::bigHitDistance ? batter_swing::hit_power : batter_swing::hit_normal;
}

// The out variants come up only at a strikeCount of 2 or more, or without play info. Below that a
// full swing is a plain miss, foul or not; at two strikes a foul still keeps it from becoming
// miss_out.
batter_swing RunnerAIMotion::GetHutSwingType(bool isBunt) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    const bool foul = info && info->isFoul;
    if (info && info->strikeCount < 2)
        return isBunt ? (foul ? batter_swing::bunt_foul : batter_swing::bunt_miss) : batter_swing::miss;
    if (!isBunt) return foul ? batter_swing::miss : batter_swing::miss_out;
    return info && info->isHit ? batter_swing::bunt_foul : batter_swing::bunt_out;
}

}  // namespace Zelt::Mechanism
