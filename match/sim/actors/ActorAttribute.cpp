/*
 * Turns a rating ratio into concrete fielding, throwing and running numbers by interpolating
 * between table entries, and keeps the results in attributeValue, indexed by attribute type.
 * SetAttrib calculates and stores, while SetPositionStat stores a value as given. Some
 * calculations read attributes stored earlier, so order matters: D_Position comes before the
 * defender stats, C_Position before the catcher's block chance, Safe_Zone_Speed before the tough
 * and dynamic zone speeds, and the throw speed in km/h before the one in m/s.
 */
#include "match/sim/actors/ActorAttribute.h"

#include "engine/Mathf.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"

namespace Zelt::Mechanism {
namespace {

using A = ActorAttributeType;
using D = DefaultDefenderData;
using AD = AddDefenderData;
using R = DefaultRunnerConstType;
using AR = AddRunnerConstType;

float Lerp(float a, float b, float t) { return engine::Mathf::Lerp(a, b, t); }
float Def(D d) { return DefaultDefenderTBL::GetData(d); }
float AddD(AD d) { return AddDefenderTBL::GetData(d); }
// A ratio of 0 gives the MIN entry, 1 the MAX entry and 0.5 the value halfway between them.
float Runner(R min, R max, float r) {
    return Lerp(DefaultRunnerConstTBL::GetData(min), DefaultRunnerConstTBL::GetData(max), r);
}
float AddRunner(AR min, AR max, float r) {
    return Lerp(AddRunnerConstTBL::GetData(min), AddRunnerConstTBL::GetData(max), r);
}

}  // namespace

// Overwrites the stored value, so when a stat that others read changes, those others keep their
// old result until they are set again.
void ActorAttribute::SetAttrib(ActorAttributeType type, float ratio) {
    attributeValue[static_cast<int>(type)] = CalcAttributeStat(type, ratio);
    // The m/s value is refreshed together with the km/h one so that the two cannot drift apart:
    // 126 km/h is stored as 126 * 1000 / 3600 = 35 m/s.
    if (type == A::Base_Throw_Speed_KPH)
        attributeValue[static_cast<int>(A::Base_Throw_Speed)] =
            GetAttrib(A::Base_Throw_Speed_KPH) * 1000.0f / 3600.0f;
}

// The value skips the tables and the position penalty. This is the way in for D_Position and
// C_Position, which CalcAttributeStat has no case for.
void ActorAttribute::SetPositionStat(ActorAttributeType type, float value) {
    attributeValue[static_cast<int>(type)] = value;
}

// Returns the number without storing it. Defender types go through CalcDefenderStat, which may
// scale them by position; runner types are plain interpolations.
float ActorAttribute::CalcAttributeStat(ActorAttributeType type, float r) const {
    auto defender = [&](D d, AD min, AD max) { return CalcDefenderStat(r, d, min, max); };
    switch (type) {
        case A::Safe_Zone_Speed:
            return defender(D::SpeedSafeZone, AD::Add_SpeedSafeZone_Min, AD::Add_SpeedSafeZone_Max);
        case A::Safe_Zone_Start_Speed:
            return defender(D::StartSpeedSafeZone, AD::Add_StartSpeedSafeZone_Min,
                            AD::Add_StartSpeedSafeZone_Max);
        case A::Tough_Zone_Speed:
            return defender(D::SpeedToughZone, AD::Add_SpeedToughZone_Min, AD::Add_SpeedToughZone_Max);
        case A::Tough_Zone_Start_Speed:
            return defender(D::StartSpeedToughZone, AD::Add_StartSpeedToughZone_Min,
                            AD::Add_StartSpeedToughZone_Max);
        case A::Dynamic_Zone_Speed:
            return defender(D::SpeedDynamicZone, AD::Add_SpeedDynamicZone_Min, AD::Add_SpeedDynamicZone_Max);
        case A::Dynamic_Zone_Start_Speed:
            return defender(D::StartSpeedDynamicZone, AD::Add_StartSpeedDynamicZone_Min,
                            AD::Add_StartSpeedDynamicZone_Max);
        case A::Full_Speed_Reach_Dist:
            return defender(D::FullSpeedReachDist, AD::Add_FullSpeedReachDist_Min,
                            AD::Add_FullSpeedReachDist_Max);
        case A::Tough_Zone_Chance:
            return defender(D::CatchProbablityToughZone, AD::Add_CatchProbablityToughZone_Min,
                            AD::Add_CatchProbablityToughZone_Max);
        case A::Dynamic_Zone_Chance:
            return defender(D::CatchProbablityDynamicZone, AD::Add_CatchProbablityDynamicZone_Min,
                            AD::Add_CatchProbablityDynamicZone_Max);
        case A::Linedrive_Chance:
            return defender(D::CatchProbablityLineDrive, AD::Add_CatchProbablityLineDrive_Min,
                            AD::Add_CatchProbablityLineDrive_Max);
        case A::Fence_Play_Delay:
            return defender(D::FencePlayDelay, AD::Add_FencePlayDelay_Min, AD::Add_FencePlayDelay_Max);
        case A::Base_Throw_Speed_KPH:
            return defender(D::ThrowSpeed, AD::Add_ThrowSpeed_Min, AD::Add_ThrowSpeed_Max);
        // Ignores r and converts the stored km/h value, so Base_Throw_Speed_KPH has to be set
        // first; a stored 90 gives 25.
        case A::Base_Throw_Speed:
            return GetAttrib(A::Base_Throw_Speed_KPH) * 1000.0f / 3600.0f;
        case A::Throw_Speed_Deviation:
            return defender(D::ThrowSpeedDeviationRate, AD::Add_ThrowSpeedDeviationRate_Min,
                            AD::Add_ThrowSpeedDeviationRate_Max);
        case A::Throw_Front_Speed_Rate:
            return defender(D::ThrowSpeedFrontRate, AD::Add_ThrowSpeedFrontRate_Min,
                            AD::Add_ThrowSpeedFrontRate_Max);
        case A::Throw_Back_Speed_Rate:
            return defender(D::ThrowSpeedBackRate, AD::Add_ThrowSpeedBackRate_Min,
                            AD::Add_ThrowSpeedBackRate_Max);
        case A::Throw_ForeHand_Speed_Rate:
            return defender(D::ThrowSpeedForehandRate, AD::Add_ThrowSpeedForehandRate_Min,
                            AD::Add_ThrowSpeedForehandRate_Max);
        case A::Throw_BackHand_Speed_Rate:
            return defender(D::ThrowSpeedBackhandRate, AD::Add_ThrowSpeedBackhandRate_Min,
                            AD::Add_ThrowSpeedBackhandRate_Max);
        case A::Throw_TwoStep_Motion_Probability:
            return defender(D::ThrowMotionTwoStepProb, AD::Add_ThrowMotionTwoStepProb_Min,
                            AD::Add_ThrowMotionTwoStepProb_Max);
        case A::Throw_Wide_Probability:
            return defender(D::ThrowWideProb, AD::Add_ThrowWideProb_Min, AD::Add_ThrowWideProb_Max);
        case A::Throw_CancelDelay_Probability:
            return defender(D::ThrowCatchDelayCancelProb, AD::Add_ThrowCatchDelayCancel_Min,
                            AD::Add_ThrowCatchDelayCancel_Max);
        // Adds two separate bonuses to the base, one following r and the other following the
        // stored C_Position, with no position penalty. With a base of 50, a first range of 0 to 10
        // at r 0.5 and a second of 0 to 20 at C_Position 0.25, the result is 50 + 5 + 5 = 60.
        case A::Catcher_Block_Probability:
            return Def(D::CatcherPastballBlockPer) +
                   Lerp(AddD(AD::Add_PastballBlockPerStability_Min),
                        AddD(AD::Add_PastballBlockPerStability_Max), r) +
                   Lerp(AddD(AD::Add_PastballBlockPerCompetence_Min),
                        AddD(AD::Add_PastballBlockPerCompetence_Max), GetAttrib(A::C_Position));
        case A::R_Default_Speed:
            return Runner(R::BaseSpeedMPS_MIN, R::BaseSpeedMPS_MAX, r);
        case A::R_Default_SlidingJudge:
            return Runner(R::BaseRun_SlidingJudge_MIN, R::BaseRun_SlidingJudge_MAX, r);
        case A::R_Default_StealBase_SlidingJudge:
            return Runner(R::StealBase_SlidingJudge_MIN, R::StealBase_SlidingJudge_MAX, r);
        // From here on the values come from the add table alone; the default runner value is not
        // included in them.
        case A::R_AddRun_Spurt:
            return AddRunner(AR::ADD_BaseRunMPS_Spurt_MIN, AR::ADD_BaseRunMPS_Spurt_MAX, r);
        case A::R_AddRun_Normal:
            return AddRunner(AR::ADD_BaseRunMPS_Normal_MIN, AR::ADD_BaseRunMPS_Normal_MAX, r);
        case A::R_AddRun_Giveup:
            return AddRunner(AR::ADD_BaseRunMPS_GiveUp_MIN, AR::ADD_BaseRunMPS_GiveUp_MAX, r);
        case A::R_AddTime_Groundball:
            return AddRunner(AR::ADD_AdvCheckTimeGroundBall_MIN, AR::ADD_AdvCheckTimeGroundBall_MAX, r);
        case A::R_AddTime_Flyball:
            return AddRunner(AR::ADD_AdvCheckTimeFlyBall_MIN, AR::ADD_AdvCheckTimeFlyBall_MAX, r);
        case A::R_AddDist_Halfway:
            return AddRunner(AR::ADD_HalfwayDistance_MIN, AR::ADD_HalfwayDistance_MAX, r);
        case A::R_AddDist_Lead:
            return AddRunner(AR::ADD_LeadOffDistance_MIN, AR::ADD_LeadOffDistance_MAX, r);
        case A::R_AddRatio_CurvedMove:
            return AddRunner(AR::ADD_BaseRun_CurvedRatio_MIN, AR::ADD_BaseRun_CurvedRatio_MAX, r);
        case A::R_AddStat_RunSense:
            return AddRunner(AR::ADD_BaseRunSense_MIN, AR::ADD_BaseRunSense_MAX, r);
        case A::R_AddStat_Steal_Judge_Delay:
            return AddRunner(AR::ADD_Steal_Judgement_Delay_MIN, AR::ADD_Steal_Judgement_Delay_MAX, r);
        case A::R_AddStat_Steal_Return_Protage:
            return AddRunner(AR::ADD_Steal_Return_Protage_MIN, AR::ADD_Steal_Return_Protage_MAX, r);
        case A::R_AddStat_Steal_ReverseReturn_Delay:
            return AddRunner(AR::ADD_Steal_ReverseReturn_Delay_MIN, AR::ADD_Steal_ReverseReturn_Delay_MAX, r);
        case A::R_AddStat_Steal_Return_Delay:
            return AddRunner(AR::ADD_Steal_Return_Delay_MIN, AR::ADD_Steal_Return_Delay_MAX, r);
        case A::R_AddStat_Steal_Accel_Length:
            return AddRunner(AR::ADD_Steal_Acceleration_Length_MIN, AR::ADD_Steal_Acceleration_Length_MAX, r);
        case A::R_AddStat_Steal_DelayTime:
            return AddRunner(AR::ADD_Steal_DelayTime_MIN, AR::ADD_Steal_DelayTime_MAX, r);
        // A type without a case yields 0, and SetAttrib would store that 0 over whatever the type
        // held.
        default:
            return 0.0f;
    }
}

// Builds the stat from its base and the interpolated addition, then scales it by how well the
// actor fits the position, if the entry is one that position affects.
float ActorAttribute::CalcDefenderStat(float ratio, DefaultDefenderData defaultData,
                                       AddDefenderData minAddData, AddDefenderData maxAddData) const {
    // The split relies on the order of DefaultDefenderData: entries up to and including
    // CatchProbablityLineDrive have a base in the default table, later ones start from 0. Moving
    // an entry across that line changes its result.
    const float base = static_cast<int>(defaultData) <= static_cast<int>(D::CatchProbablityLineDrive)
                           ? Def(defaultData)
                           : 0.0f;
    // The base is added to both ends, so the ratio moves only the addition: base 6 with additions
    // from -1 to 2 at ratio 0.5 runs from 5 to 8 and gives 6.5.
    const float v = Lerp(base + AddD(minAddData), base + AddD(maxAddData), ratio);
    // Entries past the split leave here, so D_Position has no effect on them.
    if (static_cast<int>(defaultData) > static_cast<int>(D::CatchProbablityLineDrive)) return v;

    const float p = GetAttrib(A::D_Position);
    // Zero or less takes its own Zero entry instead of the Min end of the range, so the factor may
    // jump as p rises just above 0.
    const float S =
        p > 0.0f ? Lerp(Def(D::DefensePositionPenalty_Swift_Min), Def(D::DefensePositionPenalty_Swift_Max), p)
                 : Def(D::DefensePositionPenalty_Swift_Zero);
    // Same rule as S, from the entries that scale throwing.
    const float B = p > 0.0f ? Lerp(Def(D::DefensePositionPenalty_ThrowBallance_Min),
                                    Def(D::DefensePositionPenalty_ThrowBallance_Max), p)
                             : Def(D::DefensePositionPenalty_ThrowBallance_Zero);
    switch (defaultData) {
        case D::ThrowSpeedDeviationRate:
        case D::ThrowSpeedFrontRate:
        case D::ThrowSpeedBackRate:
        case D::ThrowSpeedForehandRate:
        case D::ThrowSpeedBackhandRate:
        case D::ThrowMotionTwoStepProb:
        case D::ThrowWideProb:
            return v * B;
        case D::CatchProbablityToughZone:
        case D::CatchProbablityDynamicZone:
        case D::CatchProbablityLineDrive:
            return v * S;
        case D::SpeedToughZone:
        case D::SpeedDynamicZone: {
            // The penalty cannot make the actor slower here than in the safe zone: a speed of 7
            // with S at 0.8 gives 5.6, and a stored Safe_Zone_Speed of 6 raises it to 6. The floor
            // is whatever is stored at the time of the call.
            const float speed = v * S;
            return speed < GetAttrib(A::Safe_Zone_Speed) ? GetAttrib(A::Safe_Zone_Speed) : speed;
        }
        // The remaining entries, among them the safe zone speed and the start speeds, are not
        // scaled by position.
        default:
            return v;
    }
}

}  // namespace Zelt::Mechanism
