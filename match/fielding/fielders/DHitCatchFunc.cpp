/*
 * Finds where and when a fielder can catch a batted ball and then picks the catching motion.
 * Calc_Best_Reach_Time walks the given stretches of the ball's path, then its rolls, and fills a
 * DHitCatchInfo with the first tested point that the fielder reaches before the ball.
 * DecideMotionType sorts that record into a motion type, which names a rule table and a way of
 * moving, and SelectMotion takes a motion from the table. The search has to come first, because
 * the classification depends on the flags, height and speed zone it writes. Sampled heights are
 * multiplied by 100 before they go into the record.
 */
#include "match/fielding/fielders/DHitCatchFunc.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"
#include "match/ball/BallBounceItem.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallRollItem.h"
#include "match/fielding/MotionRule.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Option.h"
#include "match/sim/core/Utility.h"
#include "match/situation/DDefine.h"
#include "tables/DHitCatchConditionTBL.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotionTBLs.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

namespace {

using C = HIT_CATCH_CONDITION_TYPE;
using M = HitCatchMotionType;
using Move = HIT_CATCH_MOVE_TYPE;

// Half the width of the band straight ahead of the fielder, measured along x only. An offset of
// exactly 0.25 passes both the centre and a side condition, so the order of the rules in the table
// decides between them.
constexpr float kLineDriveCenterHalfWidth = 0.25f;
constexpr float kStartPointSlack = 2.0f;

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
        case M::FENCE_PLAY_LINEAR:
            return {&DHitCatchMotion_Fence_PlayTBL::GetData(), Move::AT_BALL_REACH_TIME_2STEP};
        default:
            return {nullptr, Move::AT_BALL_REACH_TIME};
    }
}

// Line-drive sides are mirrored for a left-handed fielder: the glove side is the fore hand.
bool OnForeHandSide(const DHitCatchInfo& info) {
    float offset = info.Position.x - info.Player->FootStepPos().x;
    return info.Player->isLeftHand() ? offset <= -kLineDriveCenterHalfWidth
                                     : offset >= kLineDriveCenterHalfWidth;
}

bool OnBackHandSide(const DHitCatchInfo& info) {
    float offset = info.Position.x - info.Player->FootStepPos().x;
    return info.Player->isLeftHand() ? offset >= kLineDriveCenterHalfWidth
                                     : offset <= -kLineDriveCenterHalfWidth;
}

float Reach(const DHitCatchInfo& info) {
    return MotionRule::GroundDistance(info.Player->FootStepPos(), info.Position);
}

}  // namespace

const DHitCatchMotionInfo* DHitCatchFunc::SelectMotion(const DHitCatchInfo& record, HitCatchMotionType& type,
                                                       HIT_CATCH_MOVE_TYPE& moveType) {
    type = HitCatchMotionType::None;
    moveType = HIT_CATCH_MOVE_TYPE::None;
    if (!record.Player) return nullptr;
    type = DecideMotionType(record);
    // The record is const, so the type goes into a copy for the other overload, which reads
    // MotionType from what it is given. The caller's own record keeps its old type.
    DHitCatchInfo classified = record;
    classified.MotionType = type;
    return SelectMotion(classified, moveType);
}

const DHitCatchMotionInfo* DHitCatchFunc::SelectMotion(const DHitCatchInfo& catchInfo,
                                                       HIT_CATCH_MOVE_TYPE& moveType) {
    TableChoice choice = TableOf(catchInfo.MotionType);
    moveType = choice.moveType;
    if (!catchInfo.Player) return nullptr;
    if (!choice.rules) return DHitCatchMotionInfoTBL::GetData(kDefaultMotion);
    // Only an easy high fly draws among all matching motions; the other types take the first rule
    // that holds, which makes the order of their tables matter.
    bool randomChoice = catchInfo.MotionType == M::EASY_HIGH_FLY;
    const DHitCatchMotionInfo* motion = Choose(*choice.rules, catchInfo, randomChoice);
    // A dynamic ground catch without a match tries the tough ground table, and a high fly without
    // one gets a fixed motion. For the other types that have a table, a failed match reaches the
    // caller as null.
    if (!motion && catchInfo.MotionType == M::DYNAMIC_GROUND_HIGH)
        motion = Choose(DHitCatchMotion_Tough_GroundTBL::GetData(), catchInfo, false);
    if (!motion && randomChoice) motion = DHitCatchMotionInfoTBL::GetData(kEasyHighFlyMotion);
    return motion;
}

const DHitCatchMotionInfo* DHitCatchFunc::Choose(const std::vector<DHitCatchCondition>& rules,
                                                 const DHitCatchInfo& catchInfo, bool randomChoice) {
    // One draw serves every rule in the call. Random limits of 30 and then 100 therefore split the
    // range: a draw of 45 fails the first and passes the second. It also makes a rule give the
    // same answer in both passes below, without which the count and the walk could disagree.
    int r = MotionRule::Draw();
    // A random choice counts the candidates, draws one, then walks to it: no list is kept.
    auto candidate = [&](const DHitCatchCondition& rule) -> const DHitCatchMotionInfo* {
        if (!MotionRule::AllHold(rule, [&](C type, int p) { return CheckCondition(type, p, catchInfo, r); }))
            return nullptr;
        const DHitCatchMotionInfo* motion = DHitCatchMotionInfoTBL::GetData(rule.Result);
        if (!motion || (randomChoice && StartsTooFar(*motion, catchInfo))) return nullptr;
        return motion;
    };
    int count = 0;
    for (const DHitCatchCondition& rule : rules) {
        if (!candidate(rule)) continue;
        if (!randomChoice) return candidate(rule);
        ++count;
    }
    if (count == 0) return nullptr;
    int pick = engine::Random::Range(0, count);
    // The motion test comes first, so pick goes down only at candidates. With pick at 1 the first
    // candidate lowers it to 0 and the second is returned.
    for (const DHitCatchCondition& rule : rules)
        if (const DHitCatchMotionInfo* motion = candidate(rule); motion && pick-- == 0) return motion;
    return nullptr;
}

// The motion starts from the catch point moved sideways and forward, forward being the way from
// the fielder to the catch.
bool DHitCatchFunc::StartsTooFar(const DHitCatchMotionInfo& motion, const DHitCatchInfo& catchInfo) {
    engine::Vector3 foot = catchInfo.Player->FootStepPos();
    float dx = catchInfo.Position.x - foot.x;
    float dz = catchInfo.Position.z - foot.z;
    float length = std::sqrt(dx * dx + dz * dz);
    float fx = length > 0 ? dx / length : 0.0f;
    float fz = length > 0 ? dz / length : 1.0f;
    float side = catchInfo.Player->isLeftHand() ? -motion.ActStartPosAdjustX : motion.ActStartPosAdjustX;
    engine::Vector3 start = catchInfo.Position;
    start.x += fz * side + fx * motion.ActStartPosAdjustZ;
    start.z += -fx * side + fz * motion.ActStartPosAdjustZ;
    // Rejects a motion whose start is over two units further away than the catch itself. With the
    // catch 10 straight ahead and a forward adjustment of 3 the start is 13 away, beyond the limit
    // of 12; an adjustment of 1 gives 11 and passes.
    return MotionRule::GroundDistance(foot, start) > length + kStartPointSlack;
}

// The parameter p is an integer, so times are compared in milliseconds and heights in the record's
// scaled unit. The bounds differ: height and remaining time use at least and below, so
// neighbouring ranges meet without overlap; angle and distance use above and at most; ball speed
// and catch time include both ends. A type without a case holds, so it cannot block a rule.
bool DHitCatchFunc::CheckCondition(HIT_CATCH_CONDITION_TYPE type, int p, const DHitCatchInfo& info, int r) {
    const DPlayer& player = *info.Player;
    switch (type) {
        case C::Front:
            return MotionRule::Flag(info.Dir == DEFENSE_DIRECTION::Front, p);
        case C::Back:
            return MotionRule::Flag(info.Dir == DEFENSE_DIRECTION::Back, p);
        case C::ForeHand:
            return MotionRule::Flag(info.Dir == DEFENSE_DIRECTION::ForeHand, p);
        case C::BackHand:
            return MotionRule::Flag(info.Dir == DEFENSE_DIRECTION::BackHand, p);
        case C::InFielder:
            return MotionRule::Flag(player.isInfielder(), p);
        case C::BallSpeedMin:
            return info.BallSpeed >= p;
        case C::BallSpeedMax:
            return info.BallSpeed <= p;
        case C::MinCatchTime:
            return info.Time * 1000.0f >= p;
        case C::MaxCatchTime:
            return info.Time * 1000.0f <= p;
        case C::IsFly:
            return MotionRule::Flag(info.IsFly, p);
        case C::IsPitcher:
            return MotionRule::Flag(player.DefenseRole() == E_PLAYER_POSITION::ePP_P, p);
        case C::IsCatcher:
            return MotionRule::Flag(player.DefenseRole() == E_PLAYER_POSITION::ePP_C, p);
        case C::LineDriveForeHand:
            return p != 1 || OnForeHandSide(info);
        case C::LineDriveCenter:
            return std::fabs(info.Position.x - player.FootStepPos().x) <= kLineDriveCenterHalfWidth;
        case C::LineDriveBackHand:
            return p != 1 || OnBackHandSide(info);
        case C::BallHeightMin:
            return info.Height >= p;
        case C::BallHeightMax:
            return info.Height < p;
        case C::IsEndMotionSituation:
            return MotionRule::Flag(info.IsToEndMotion, p);
        case C::IsEndMotionSituationOrInfielder:
            return MotionRule::Flag(info.IsToEndMotion || player.isInfielder(), p);
        case C::MinRemainTime:
            return info.RemainTimeWithBestSpeed * 1000.0f >= p;
        case C::MaxRemainTime:
            return info.RemainTimeWithBestSpeed * 1000.0f < p;
        case C::Random:
            return r <= p;
        case C::MinAngle:
            return info.CatchAngle > p;
        case C::MaxAngle:
            return info.CatchAngle <= p;
        case C::IsLeftHand:
            return MotionRule::Flag(player.isLeftHand(), p);
        case C::DistMin:
            return Reach(info) > p;
        case C::DistMax:
            return Reach(info) <= p;
        case C::IsOneBoundStopCatch:
            return MotionRule::Flag(info.IsOneBoundStopCatch, p);
        default:
            return true;
    }
}

// --- the catch search

namespace {

bool Flag(Option::Flag flag) {
    const Option* option = Instance::OPTION();
    return option && option->GetFlag(flag);
}

engine::Vector3 Ground(engine::Vector3 p) { return {p.x, 0, p.z}; }

// How near the straight stretch from a to b comes to p.
float NearestApproach(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p) {
    const engine::Vector3 ab = b - a;
    const float length2 = engine::Vector3::Dot(ab, ab);
    const float s = length2 > 0 ? engine::Mathf::Clamp01(engine::Vector3::Dot(p - a, ab) / length2) : 0.0f;
    return engine::Vector3::Distance(p, a + ab * s);
}

}  // namespace

// A tie counts as too late, since the fielder has to be there strictly before the ball. Off the
// fence an outfielder's time comes from the time, force and place of the impact and not from his
// present position, and an infielder is refused.
bool DHitCatchFunc::ArriveTimeCheck(const DPlayer& player, engine::Vector3 foot, engine::Vector3 point,
                                    float ballTime, const BallPhysics& ball, bool isFencePlay,
                                    HIT_CATCH_SPEED_TYPE zone, bool /*isRoll*/) {
    if (!isFencePlay) return player.Catch_Reach_Time(foot, point, zone) < ballTime;
    if (player.isInfielder()) return false;
    float reach = player.FencePlay_Reach_Time(ball.GetFenceImpactTime(), ball.GetFenceImpactForce(),
                                              ball.GetFenceImpactPos(), point);
    return reach < ballTime;
}

// Order decides: the stretches are tried as given, then up to three rolls, and the first hit is
// kept without comparing it with later ones. Each attempt clears the record, so a failed one
// leaves no catch behind. The zone is the speed class at which the fielder is assumed to run.
void DHitCatchFunc::Calc_Best_Reach_Time(const BallPhysics& ball, DPlayer& player,
                                         const std::vector<DHitCatchParseBoundBall>& stretches,
                                         HIT_CATCH_SPEED_TYPE zone, DHitCatchInfo& record) {
    for (const DHitCatchParseBoundBall& stretch : stretches)
        if (CheckCatchableBoundBall(ball, player, stretch, zone, record)) return;
    for (int roll = 0; roll < 3; ++roll)
        if (CheckRollBall(ball, roll, player, zone, record)) return;
    // Nobody gets there in time: he chases the ball to where it stops.
    float live = ball.GetLiveTime();
    engine::Vector3 end = ball.GetPosition(live);
    record.Init();
    record.CatchSpeedType = zone;
    record.Setup(&player, false, end, player.Catch_Reach_Time(end, zone), 0);
    player.RenewBestBackup(player.Catch_Reach_Time(end, HIT_CATCH_SPEED_TYPE::SafeSpeed));
    // In a chase he cannot pick the ball up before it stops: arriving at 6.0 for a ball that lives
    // until 7.5 gives a time of 7.5.
    if (record.Time < live) record.Time = live;
    record.BallSpeed = 0;
}

bool DHitCatchFunc::CheckCatchableBoundBall(const BallPhysics& ball, DPlayer& player,
                                            const DHitCatchParseBoundBall& stretch, HIT_CATCH_SPEED_TYPE zone,
                                            DHitCatchInfo& record) {
    record.Init();
    const E_PLAYER_POSITION role = player.DefenseRole();
    const bool pitcher = role == E_PLAYER_POSITION::ePP_P;
    const bool fly = stretch.BoundIdx == 0;
    const engine::Vector3 foot = player.GetFootStepPos();
    auto setCatch = [&](engine::Vector3 p, float t, float height) {
        record.Setup(&player, fly, p, t, height);
        record.CalcBallSpeed(stretch.vStart, stretch.vEnd, stretch.End - stretch.Start);
    };

    if (player.isInfielder() && role != E_PLAYER_POSITION::ePP_C) {
        float range = pitcher ? DDefine::PitcherLineDriveDist : DDefine::LineDriveDist;
        engine::Vector3 vPos;
        if (CheckLineDriveRange(stretch.vStart, stretch.vEnd, foot, range, vPos)) {
            float t = ball.GetZPosTime(Ground(vPos).magnitude());
            if (t >= DDefine::LineDriveMinTime && t <= DDefine::EasyLineDriveMaxTime) {
                bool lineDrive = false;
                if (Flag(Option::Flag::Always_Line_Drive_Catch)) {
                    lineDrive = true;
                } else if (Flag(Option::Flag::Disable_Line_Drive_Catch)) {
                    // The whole stretch is given up here, so the fielder does not get an ordinary
                    // catch on it either.
                    record.IsLinedrive = false;
                    return false;
                } else if (t > DDefine::LineDriveMaxTime) {
                    lineDrive = true;
                } else {
                    // Between the two limits the value handed to CheckLineDriveChance follows a
                    // quarter sine wave: 0 at LineDriveMinTime, about 0.71 halfway and 1 at
                    // LineDriveMaxTime. Above that, up to EasyLineDriveMaxTime, the catch needs no
                    // draw.
                    float fraction = (t - DDefine::LineDriveMinTime) /
                                     (DDefine::LineDriveMaxTime - DDefine::LineDriveMinTime);
                    lineDrive =
                        player.CheckLineDriveChance(std::sin(fraction * 90.0f * engine::Mathf::Deg2Rad));
                    // A pitcher who misses the line drive loses the stretch, while another
                    // infielder goes on to the sampled points below.
                    if (!lineDrive && pitcher) return false;
                }
                if (lineDrive) {
                    record.IsLinedrive = true;
                    setCatch(vPos, t, ball.GetPosition(t).y * 100);
                    return true;
                }
            }
        }
    }

    record.IsFencePlay = ball.GetFenceImpactTime() > 0 && ball.GetFenceImpactTime() < stretch.End;

    // Covers an outfielder who, at safe speed, is too late for the start of the stretch after the
    // first bounce. He may take the ball at a later point of the same arc, if the arc rises above
    // 1 and that point lies within 60 degrees of his line to the origin. The flag it sets can be
    // asked for by the motion rules.
    if (!player.isInfielder() && zone == HIT_CATCH_SPEED_TYPE::SafeSpeed && !record.IsFencePlay &&
        stretch.BoundIdx == 1 &&
        !ArriveTimeCheck(player, foot, stretch.vStart, stretch.Start, ball, false,
                         HIT_CATCH_SPEED_TYPE::SafeSpeed, false)) {
        const BallBounceItem* arc = ball.GetBallBounceItem(1);
        if (arc && stretch.LineType == BOUNDBALL_LINE_TYPE::BOUNDBALL_LINE_TYPE_FULL && arc->GetMaxY() > 1) {
            float t = arc->GetStartTime() + arc->GetMaxTime();
            engine::Vector3 p = ball.GetPosition(t);
            engine::Vector3 P = Ground(p);
            float a = 0;
            DPlayerFunc::CalcDirection_WideSide((engine::Vector3::zero() - foot).normalized(),
                                                player.isLeftHand(), P - foot, a);
            if (std::fabs(a) <= 60 &&
                ArriveTimeCheck(player, foot, P, t, ball, false, HIT_CATCH_SPEED_TYPE::SafeSpeed, false)) {
                record.IsOneBoundStopCatch = true;
                record.CatchSpeedType = HIT_CATCH_SPEED_TYPE::SafeSpeed;
                setCatch(P, t, p.y * 100);
                return true;
            }
        }
    }

    // Most fielders are too far from most stretches for any sample to count; an infielder plays
    // nothing off the fence.
    if (record.IsFencePlay ? player.isInfielder()
                           : player.Cannot_Reach_In(NearestApproach(stretch.vStart, stretch.vEnd, foot),
                                                    std::max(stretch.Start, stretch.End), zone))
        return false;

    // Both ends are sampled, and the first point that passes is the earliest one tested. On a
    // stretch from 1.0 to 2.0 with 10 steps, a k of 4 stands for 1.4. A pitcher skips points
    // earlier than Pitcher_CatchTime_Min.
    const int samples = static_cast<int>(DDefine::BoundCatchCalcCount);
    for (int k = 0; k <= samples; ++k) {
        float f = static_cast<float>(k) / samples;
        engine::Vector3 P = engine::Vector3::Lerp(stretch.vStart, stretch.vEnd, f);
        float t = engine::Mathf::Lerp(stretch.Start, stretch.End, f);
        if (pitcher && t < DDefine::Pitcher_CatchTime_Min) continue;
        if (!ArriveTimeCheck(player, foot, P, t, ball, record.IsFencePlay, zone, false)) continue;
        record.CatchSpeedType = zone;
        setCatch(P, t, ball.GetPosition(t).y * 100);
        return true;
    }
    return false;
}

// Finds where the ball's line passes the player by projecting him onto it. From (0,0,0) towards
// (0,0,40) with the player at (3,0,20), vPos is (0,0,20), 3 away from him. The stretch must start
// no further from the origin than he stands and end no nearer, or the test fails with vPos at
// zero. A failed range test still leaves a point in vPos, so use it only when the result is true.
bool DHitCatchFunc::CheckLineDriveRange(engine::Vector3 vStart, engine::Vector3 vEnd,
                                        engine::Vector3 playerPos, float checkRange, engine::Vector3& vPos) {
    vPos = engine::Vector3::zero();
    float playerDist = playerPos.magnitude();
    if (vStart.magnitude() > playerDist || vEnd.magnitude() < playerDist) return false;
    float d = engine::Vector3::Distance(vStart, playerPos);
    float a = CalculateUtility::GetAngleXZ(playerPos - vStart, vEnd - vStart);
    vPos = vStart + (vEnd - vStart).normalized() * (d * std::cos(a * engine::Mathf::Deg2Rad));
    return engine::Vector3::Distance(vPos, playerPos) <= checkRange;
}

// Splits the roll at a point G, searches one half in even steps, then refines the step in which
// the catch was found. A roll that is absent or not in use fails with the record cleared.
bool DHitCatchFunc::CheckRollBall(const BallPhysics& ball, int rollIndex, DPlayer& player,
                                  HIT_CATCH_SPEED_TYPE zone, DHitCatchInfo& record) {
    record.Init();
    const BallRollItem* roll = ball.GetBallRollItem(rollIndex);
    if (!roll || !roll->GetUseItem()) return false;
    const engine::Vector3 S = roll->GetStartPos();
    const engine::Vector3 E = roll->GetImpactPos();
    const float rollStart = roll->GetStartTime();
    const engine::Vector3 foot = player.GetFootStepPos();
    engine::Vector3 C = Utility::GetLineCrossPoint(player.GetPlayerPosNoY(), S, E);
    float c2 = C.sqrMagnitude();
    engine::Vector3 G = S.sqrMagnitude() <= c2 && c2 <= E.sqrMagnitude() ? C : (S + E) * 0.5f;
    // The roll's clock for a point: when it has covered the ground distance from S to there.
    auto timeAt = [&](engine::Vector3 p) { return roll->CalcZPosTime(DPlayerFunc::Distance(S, p)); };
    float r = player.Catch_Reach_Time(foot, G, zone);
    float b = timeAt(G);
    // If the ball passes G before he can get there, the catch is looked for further on, from G to
    // E. If he is at G first, he may be able to come in on the ball, so S to G is searched. With
    // 2.5 needed and the ball at G at 2.0, the far half is taken.
    engine::Vector3 A = b < r ? G : S;
    engine::Vector3 B = b < r ? E : G;
    // Most fielders are too far from the roll for any sample to count: every sample lies on A to B,
    // and none of the roll's times is later than LatestZPosTime.
    if (player.Cannot_Reach_In(NearestApproach(A, B, foot), roll->LatestZPosTime(), zone)) return false;

    const int samples = static_cast<int>(DDefine::RollCatchCalcCount);
    engine::Vector3 previous = A, P;
    float t = 0;
    int found = -1;
    for (int k = 0; k <= samples; ++k) {
        engine::Vector3 sample = engine::Vector3::Lerp(A, B, static_cast<float>(k) / samples);
        float sampleTime = timeAt(sample);
        if (!(sampleTime >= DDefine::Minimum_Catch_Delay)) {
            previous = sample;
            continue;
        }
        if (ArriveTimeCheck(player, foot, sample, sampleTime, ball, false, zone, true)) {
            P = sample;
            t = sampleTime;
            found = k;
            break;
        }
        previous = sample;
    }
    if (found < 0) return false;
    // The point before P was passed over, so an earlier success may lie between the two. The
    // second pass walks that gap in the same number of steps: with 10, a tenth of the searched
    // half is narrowed to a hundredth. Its last step is P again, so the first answer remains if
    // nothing earlier passes.
    if (found >= 1) {
        for (int i = 0; i <= samples; ++i) {
            engine::Vector3 R = engine::Vector3::Lerp(previous, P, static_cast<float>(i) / samples);
            float rTime = timeAt(R);
            if (ArriveTimeCheck(player, foot, R, rTime, ball, false, zone, true)) {
                P = R;
                t = rTime;
                break;
            }
        }
    }
    record.CatchSpeedType = zone;
    record.Setup(&player, false, P, t, 0);
    record.CalcBallSpeed(S, P, t - rollStart);
    return true;
}

// The first matching test wins: a line drive stays one even if it would also pass as a high fly,
// and a high fly with time to spare is not treated as fence play. What is left is sorted by speed
// and then by height.
HitCatchMotionType DHitCatchFunc::DecideMotionType(const DHitCatchInfo& record) {
    using M = HitCatchMotionType;
    if (record.IsLinedrive) return M::LINE_DRIVE;
    if (record.IsFly && record.RemainTimeWithBestSpeed > DDefine::Easy_High_Fly_Remain_Time &&
        record.Height > DDefine::Easy_High_Fly_Height)
        return M::EASY_HIGH_FLY;
    if (record.IsFencePlay) return M::FENCE_PLAY;
    if (record.IsAfterFence) return M::FENCE_PLAY_LINEAR;
    const DPlayer* player = record.Player;
    float d = player ? engine::Vector3::Distance(record.Position, player->GetFootStepPos()) : 0.0f;
    bool battery = player && player->OnDelay();
    // A fielder still on delay does not get a safe catch, even in the safe speed zone; he drops to
    // the tough or dynamic types.
    bool safe = record.CatchSpeedType == HIT_CATCH_SPEED_TYPE::SafeSpeed && !battery;
    // Besides the dynamic zone, a long run counts when it demands more than the tough speed for
    // its distance: 12 in a time of 2.0 needs 6.0, which is dynamic if Tough_Speed_By_Dist gives
    // 5.5. Short distances and short times are left out of this test.
    bool dynamic = record.CatchSpeedType == HIT_CATCH_SPEED_TYPE::DynamicSpeed ||
                   (player && d > DDefine::Dynamic_Catch_Motion_Dist_Standard &&
                    record.Time > DDefine::Dynamic_Catch_Motion_Time_Standard &&
                    d / record.Time > player->Tough_Speed_By_Dist(d));
    const float h = record.Height;
    if (safe) {
        if (h < DDefine::Low_Catch_Height) return M::SAFE_BUT_FAST_GROUND_HIGH;
        return h < DDefine::Waist_Hight_Catch_Height ? M::SAFE_BUT_FAST_WAIST_HIGH
                                                     : M::SAFE_BUT_FAST_HEIGHT_HIGH;
    }
    // Being dynamic changes the result only for a low ball; a higher one is sorted into the tough
    // types.
    if (dynamic && h < DDefine::Low_Catch_Height) return M::DYNAMIC_GROUND_HIGH;
    if (h < DDefine::Low_Catch_Height) return M::TOUGH_GROUND_HIGH;
    return h < DDefine::Waist_Hight_Catch_Height ? M::TOUGH_WAIST_HIGH : M::TOUGH_HEIGHT_HIGH;
}

}  // namespace Zelt::Mechanism
