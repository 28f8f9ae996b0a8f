/*
 * Picks the catching motion for a fielder about to meet a hit ball, and how he moves to it.
 * SelectMotion maps the kind of catch to a rule table and a move type, then Choose tests the
 * table's rules in order through CheckCondition. Most kinds take the first rule that holds; easy
 * high flies gather the rules that hold, drop motions that start too far away, and draw one.
 * Fallback motions cover some of the cases where no rule fits.
 */
#include "match/fielding/DHitCatchFunc.h"

#include <cmath>

#include "match/fielding/MotionRule.h"
#include "tables/DHitCatchMotionTBLs.h"

namespace Zelt::Mechanism {

namespace {

using C = HIT_CATCH_CONDITION_TYPE;
using M = HitCatchMotionType;
using Move = HIT_CATCH_MOVE_TYPE;

// Offsets of exactly this size count as centre and as a side at once, because both tests include
// the limit; the earlier rule in the table then decides.
constexpr float kLineDriveCenterHalfWidth = 0.25f;
// How much farther than the catch point a motion's start may lie from the fielder before
// StartsTooFar rejects it.
constexpr float kStartPointSlack = 2.0f;

// A null rules pointer means that the kind has no table; the move type is still filled in.
struct TableChoice {
    const std::vector<DHitCatchCondition>* rules;
    Move moveType;
};

TableChoice TableOf(M type) {
    switch (type) {
        case M::EASY_HIGH_FLY:
            return {&DHitCatchMotion_Easy_High_FlyTBL::GetData(), Move::FLY_ARRIVE_AND_WAIT};
        case M::EASY_GROUND_HIGH:
            return {&DHitCatchMotion_Easy_GroundTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        case M::EASY_WAIST_HIGH:
            return {&DHitCatchMotion_Easy_WaistTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        case M::EASY_HEIGHT_HIGH:
            return {&DHitCatchMotion_Easy_HeightTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        case M::SAFE_BUT_FAST_GROUND_HIGH:
            return {&DHitCatchMotion_SafeFast_GroundTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        case M::SAFE_BUT_FAST_WAIST_HIGH:
            return {&DHitCatchMotion_SafeFast_WaistTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        case M::SAFE_BUT_FAST_HEIGHT_HIGH:
            return {&DHitCatchMotion_SafeFast_HeightTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        case M::TOUGH_GROUND_HIGH:
            return {&DHitCatchMotion_Tough_GroundTBL::GetData(), Move::AT_BALL_REACH_TIME};
        case M::TOUGH_WAIST_HIGH:
            return {&DHitCatchMotion_Tough_WaistTBL::GetData(), Move::AT_BALL_REACH_TIME};
        case M::TOUGH_HEIGHT_HIGH:
            return {&DHitCatchMotion_Tough_HeightTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        case M::DYNAMIC_GROUND_HIGH:
            return {&DHitCatchMotion_Dynamic_GroundTBL::GetData(), Move::AT_BALL_REACH_TIME};
        case M::LINE_DRIVE:
            return {&DHitCatchMotion_Line_DriveTBL::GetData(), Move::NO_MOVE};
        case M::FENCE_PLAY:
            return {&DHitCatchMotion_Fence_PlayTBL::GetData(), Move::FENCE_PLAY_MOVE};
        // Shares the fence play rules but moves the fielder as for an ordinary catch.
        case M::FENCE_PLAY_LINEAR:
            return {&DHitCatchMotion_Fence_PlayTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        default:
            return {nullptr, Move::AT_BALL_REACH_TIME};
    }
}

// Line-drive sides are mirrored for a left-handed fielder: the glove side is the fore hand.
bool OnForeHandSide(const DHitCatchInfo& info) {
    float offset = info.catchPos.x - info.player->FootStepPos().x;
    return info.player->isLeftHand() ? offset <= -kLineDriveCenterHalfWidth
                                     : offset >= kLineDriveCenterHalfWidth;
}

bool OnBackHandSide(const DHitCatchInfo& info) {
    float offset = info.catchPos.x - info.player->FootStepPos().x;
    return info.player->isLeftHand() ? offset >= kLineDriveCenterHalfWidth
                                     : offset <= -kLineDriveCenterHalfWidth;
}

// Distance along the ground from the fielder's feet to the catch point, compared with the DistMin
// and DistMax limits.
float Reach(const DHitCatchInfo& info) {
    return MotionRule::GroundDistance(info.player->FootStepPos(), info.catchPos);
}

}  // namespace

const DHitCatchMotionInfo* DHitCatchFunc::SelectMotion(const DHitCatchInfo& catchInfo,
                                                       HIT_CATCH_MOVE_TYPE& moveType) {
    TableChoice choice = TableOf(catchInfo.motionType);
    // Set ahead of the early returns, so the caller gets a move type even when no motion is
    // returned.
    moveType = choice.moveType;
    if (!catchInfo.player) return nullptr;
    if (!choice.rules) return DHitCatchMotionInfoTBL::GetData(kDefaultMotion);
    bool randomChoice = catchInfo.motionType == M::EASY_HIGH_FLY;
    const DHitCatchMotionInfo* motion = Choose(*choice.rules, catchInfo, randomChoice);
    // A diving ground catch without a fitting rule tries the tough ground rules. The move type
    // stays right, as both kinds use AT_BALL_REACH_TIME.
    if (!motion && catchInfo.motionType == M::DYNAMIC_GROUND_HIGH)
        motion = Choose(DHitCatchMotion_Tough_GroundTBL::GetData(), catchInfo, false);
    // Only easy high flies have this last resort; for other kinds with a table the result can be
    // null, which the caller must handle.
    if (!motion && randomChoice) motion = DHitCatchMotionInfoTBL::GetData(kEasyHighFlyMotion);
    return motion;
}

const DHitCatchMotionInfo* DHitCatchFunc::Choose(const std::vector<DHitCatchCondition>& rules,
                                                 const DHitCatchInfo& catchInfo, bool randomChoice) {
    // One draw serves the whole table, so Random limits in successive rules work as cumulative
    // steps. With limits of 30 and then 70, a draw of 50 fails the first rule and passes the
    // second.
    int r = MotionRule::Draw();
    std::vector<const DHitCatchMotionInfo*> found;
    for (const DHitCatchCondition& rule : rules) {
        if (!MotionRule::AllHold(rule, [&](C type, int p) { return CheckCondition(type, p, catchInfo, r); }))
            continue;
        const DHitCatchMotionInfo* motion = DHitCatchMotionInfoTBL::GetData(rule.Result);
        // A rule naming an unknown motion is passed over. The distance check applies to random
        // choices only, so elsewhere a far start does not rule a motion out.
        if (!motion || (randomChoice && StartsTooFar(*motion, catchInfo))) continue;
        if (!randomChoice) return motion;
        // A motion named by two rules that hold is added twice and so takes two places in the
        // draw.
        found.push_back(motion);
    }
    // Must come before the draw, which would otherwise index an empty list.
    if (found.empty()) return nullptr;
    return found[engine::Random::Range(0, static_cast<int>(found.size()))];
}

// The motion starts from the catch point moved sideways and forward, forward being the way from
// the fielder to the catch.
bool DHitCatchFunc::StartsTooFar(const DHitCatchMotionInfo& motion, const DHitCatchInfo& catchInfo) {
    engine::Vector3 foot = catchInfo.player->FootStepPos();
    float dx = catchInfo.catchPos.x - foot.x;
    float dz = catchInfo.catchPos.z - foot.z;
    float length = std::sqrt(dx * dx + dz * dz);
    float fx = length > 0 ? dx / length : 0.0f;
    // When the fielder already stands on the catch point there is no direction to normalise, so
    // forward becomes +z and the division by zero is avoided.
    float fz = length > 0 ? dz / length : 1.0f;
    // The sideways shift is mirrored for a left-handed fielder, whose glove is on the other side.
    float side = catchInfo.player->isLeftHand() ? -motion.ActStartPosAdjustX : motion.ActStartPosAdjustX;
    engine::Vector3 start = catchInfo.catchPos;
    // Turns the motion's own sideways and forward shifts into world x and z. With forward along
    // +z, a side of 1 and a forward shift of -0.5 move the start by +1 in x and -0.5 in z.
    start.x += fz * side + fx * motion.ActStartPosAdjustZ;
    start.z += -fx * side + fz * motion.ActStartPosAdjustZ;
    // With the catch 10 away, a start up to 12 away is still accepted.
    return MotionRule::GroundDistance(foot, start) > length + kStartPointSlack;
}

// Tests one table condition, where p is the table's parameter and r the draw shared by all rules.
// The fielder is dereferenced at once, so info.player must not be null; SelectMotion has returned
// before this point if it is.
bool DHitCatchFunc::CheckCondition(HIT_CATCH_CONDITION_TYPE type, int p, const DHitCatchInfo& info, int r) {
    const DPlayer& player = *info.player;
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
            return MotionRule::Flag(player.isInfielder(), p);
        case C::BallSpeedMin:
            // Both speed limits are inclusive, so a ball at exactly the boundary speed meets
            // either one.
            return info.ballSpeed >= p;
        case C::BallSpeedMax:
            return info.ballSpeed <= p;
        case C::MinCatchTime:
            // Times are multiplied by 1000 to match the table's whole numbers: a catch time of 0.5
            // meets a minimum of 500.
            return info.catchTime * 1000.0f >= p;
        case C::MaxCatchTime:
            return info.catchTime * 1000.0f <= p;
        case C::IsFly:
            return MotionRule::Flag(info.isFly, p);
        case C::IsPitcher:
            return MotionRule::Flag(player.DefenseRole() == E_PLAYER_POSITION::ePP_P, p);
        case C::IsCatcher:
            return MotionRule::Flag(player.DefenseRole() == E_PLAYER_POSITION::ePP_C, p);
        case C::LineDriveForeHand:
            // Only p = 1 demands this side; with another value the condition holds for every ball.
            return p != 1 || OnForeHandSide(info);
        case C::LineDriveCenter:
            return std::fabs(info.catchPos.x - player.FootStepPos().x) <= kLineDriveCenterHalfWidth;
        case C::LineDriveBackHand:
            return p != 1 || OnBackHandSide(info);
        case C::BallHeightMin:
            return info.height >= p;
        case C::BallHeightMax:
            // The upper limit is exclusive while the lower one is inclusive, so adjoining height
            // bands never both claim the shared value. The remaining-time limits below split the
            // same way.
            return info.height < p;
        case C::IsEndMotionSituation:
            return MotionRule::Flag(info.isEndMotionSituation, p);
        case C::IsEndMotionSituationOrInfielder:
            return MotionRule::Flag(info.isEndMotionSituation || player.isInfielder(), p);
        case C::MinRemainTime:
            return info.remainTime * 1000.0f >= p;
        case C::MaxRemainTime:
            return info.remainTime * 1000.0f < p;
        case C::Random:
            return r <= p;
        case C::MinAngle:
            // Angles split the other way round: an angle of exactly 30 fails a minimum of 30 and
            // meets a maximum of 30. The distance limits follow this pattern too.
            return info.catchAngle > p;
        case C::MaxAngle:
            return info.catchAngle <= p;
        case C::IsLeftHand:
            return MotionRule::Flag(player.isLeftHand(), p);
        case C::DistMin:
            return Reach(info) > p;
        case C::DistMax:
            return Reach(info) <= p;
        case C::IsOneBoundStopCatch:
            return MotionRule::Flag(info.isOneBoundStopCatch, p);
        default:
            // A condition type without a case never blocks its rule.
            return true;
    }
}

}  // namespace Zelt::Mechanism
