/*
 * Works out angles, offsets and closest points for the simulation, mostly on the x-z ground plane
 * with home plate at the origin. Angles are in degrees and follow two conventions: GetAngleXZ is
 * signed and pairs with RotateVectorToAngle, while Vector2Angle runs from 0 to 360. The
 * nearest-point functions reduce a position to a distance out from home, ask the ball when it gets
 * that far, and turn the point (0, 0, distance) by the ball's rotation.
 */
#include "match/sim/core/CalculateUtility.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BallRollItem.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {
namespace {

// World z becomes the 2D y, so in Vector2Angle a point straight out along +z lies at 90.
engine::Vector2 Projection(engine::Vector3 v) { return {v.x, v.z}; }
engine::Vector3 Ground(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// How far out along the direction of `direction` (a ground point seen from home plate) the point
// lies.
float DistanceAlong(engine::Vector2 point, engine::Vector2 direction) {
    const float a1 = CalculateUtility::Vector2Angle({}, point);
    const float a2 = CalculateUtility::Vector2Angle({}, direction);
    // For point (3, 4) and direction (0, 10) the angles are about 53 and 90, and 5 * cos(37) gives
    // 4. The result is never negative.
    return std::fabs(point.magnitude() * std::cos(std::fabs(a1 - a2) * CalculateUtility::Radian));
}

// Yaw in (-180, 180].
float SignedYaw(engine::Quaternion q) {
    const float yaw = q.eulerAngles().y;
    // A yaw of 270 becomes -90, while 180 stays 180.
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

// Zero counts as invalid too, along with negative times and NaN.
bool ValidTime(float t) { return t > 0.0f && !std::isnan(t); }

}  // namespace

float CalculateUtility::GetAngleXZ(engine::Vector3 v3Pos1, engine::Vector3 v3Pos2) {
    const engine::Vector2 u = Projection(v3Pos1).normalized();
    const engine::Vector2 w = Projection(v3Pos2).normalized();
    // Rounding can push the cosine of opposite directions past -1; acos would then give no number.
    const float c = engine::Mathf::Clamp(engine::Vector2::Dot(u, w) / u.sqrMagnitude(), -1.0f, 1.0f);
    const float angle = std::acos(c) * Rad2Angle;
    if (std::isnan(angle)) return 0.0f;
    // Positive means turning from +z towards -x: from (0, 0, 1) to (-1, 0, 0) is +90. An exactly
    // zero cross product takes the negative branch, so opposite directions give -180.
    return u.x * w.y - u.y * w.x > 0.0f ? angle : -angle;
}

// Uses the sign of GetAngleXZ, so (0, 0, 1) turned by 90 becomes (-1, 0, 0). The height of the
// input is dropped.
engine::Vector3 CalculateUtility::RotateVectorToAngle(engine::Vector3 vS, float fAngle) {
    const float a = fAngle * 3.1415927f / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {vS.x * c - vS.z * s, 0.0f, vS.z * c + vS.x * s};
}

float CalculateUtility::Vector2Angle(engine::Vector2 pos1, engine::Vector2 pos2) {
    const engine::Vector2 d = pos2 - pos1;
    const float m = d.magnitude();
    // Coinciding points have no direction and would divide by zero; they read as angle 0.
    if (m < 1e-15f) return 0.0f;
    const float angle = std::acos(engine::Mathf::Clamp(d.x / m, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    // acos only covers 0 to 180, so the lower half is mirrored: straight down is 90 from acos and
    // becomes 270.
    return d.y < 0.0f ? 360.0f - angle : angle;
}

// Finds the two opposite directions that halve the angle between the yaws. L is the middle of the
// way from qStart to qEnd with rising yaw, R the middle with falling yaw, and bLeft chooses. The
// sign cases handle the jump at 180. For equal yaws R is that yaw and L points the other way.
engine::Vector3 CalculateUtility::CalcMidRotPosition(engine::Quaternion qStart, engine::Quaternion qEnd,
                                                     bool bLeft) {
    const float a = SignedYaw(qStart);
    const float b = SignedYaw(qEnd);
    float L = 0.0f;
    float R = 0.0f;
    const bool aNeg = a >= -180.0f && a < 0.0f;
    const bool aPos = a >= 0.0f && a <= 180.0f;
    const bool bNeg = b >= -180.0f && b < 0.0f;
    const bool bPos = b >= 0.0f && b <= 180.0f;
    if (aNeg && bNeg) {
        const float m = (a + b) / 2.0f;
        L = a < b ? m : m + 180.0f;
        R = a < b ? m + 180.0f : m;
    } else if (aNeg && bPos) {
        // For a = -30 and b = 60, h is 135, R is -165 and L is 15, midway between the two.
        const float h = ((a + 180.0f) + (180.0f - b)) / 2.0f;
        R = 180.0f - b > a + 180.0f ? b + h : a - h;
        L = 180.0f - b > a + 180.0f ? R - 180.0f : R + 180.0f;
    } else if (aPos && bNeg) {
        const float h = ((180.0f - a) + (b + 180.0f)) / 2.0f;
        L = b + 180.0f > 180.0f - a ? b - h : a + h;
        R = b + 180.0f > 180.0f - a ? L + 180.0f : L - 180.0f;
    } else if (aPos && bPos) {
        const float m = (a + b) / 2.0f;
        L = a < b ? m : m - 180.0f;
        R = a < b ? m - 180.0f : m;
    }
    const float yaw = (bLeft ? L : R) * Radian;
    // Yaw 0 is +z and 90 is +x, so the result is a level vector of length 1.
    return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

// Turns the offset by the angle from baseFront to baseVector before adding it. With +z as front
// and +x as base vector, an adjustZ of 2 moves pos by 2 along +x. The offset is level, so pos
// keeps its height.
engine::Vector3 CalculateUtility::CalcAdjustXZPosition(engine::Vector3 baseFront, engine::Vector3 baseVector,
                                                       engine::Vector3 pos, float adjustX, float adjustZ) {
    return pos + RotateVectorToAngle({adjustX, 0.0f, adjustZ}, GetAngleXZ(baseFront, baseVector));
}

engine::Vector3 CalculateUtility::CalcAdjustXZPosition(engine::Vector3 baseVector, engine::Vector3 pos,
                                                       float adjustX, float adjustZ) {
    return CalcAdjustXZPosition({0.0f, 0.0f, 1.0f}, baseVector, pos, adjustX, adjustZ);
}

engine::Vector3 CalculateUtility::CalcAdjustXZPosition(engine::Vector3 pos, float adjustX, float adjustZ) {
    // Four arguments select the overload above, with pos as its own base vector: adjustZ pushes
    // outward from home plate, so (10, 0, 0) with 2 becomes (12, 0, 0).
    return CalcAdjustXZPosition(pos, pos, adjustX, adjustZ);
}

// Weighs two standing spots beside the base, both turned to face the target player, and takes the
// one farther from the runner's line. originalFeet is true for PA and false for PB.
engine::Vector3 CalculateUtility::CalcFeetAdjustBaseCoverPos(MBaseType baseType,
                                                             engine::Vector3 targetPlayerPos, bool isLeftHand,
                                                             bool& originalFeet) {
    const engine::Vector3 B = Utility::GetBasePos(baseType);
    const engine::Vector3 T = Ground(targetPlayerPos);
    // In these offsets +z points from the base to the target, so PA is on the near side and PB
    // behind the base. The x values swap sign for a left-hander.
    const engine::Vector3 A0{isLeftHand ? 0.3f : -0.3f, 0.0f, 0.3f};
    const engine::Vector3 B0{isLeftHand ? -0.5f : 0.5f, 0.0f, -0.4f};
    const float theta = GetAngleXZ({0.0f, 0.0f, 1.0f}, T - B);
    const engine::Vector3 PA = B + RotateVectorToAngle(A0, theta);
    const engine::Vector3 PB = B + RotateVectorToAngle(B0, theta);
    originalFeet = true;

    const RunnerAI* runner = AIFunc::GetBaseAheadRunner(baseType, false);
    const Actor* actor = runner ? runner->GetActor() : nullptr;
    // With no runner still on his way, or no valid model to locate him, there is no line to keep
    // clear of.
    if (!actor || !actor->model || !actor->model->isValid() || runner->isBaseReach) return PA;
    if (baseType == MBaseType::Base1 && T.magnitude() > 15.0f) return PA;

    engine::Vector3 R = actor->model->GetFootStepPos_YZero();
    // A batter still in the box or running to first is given this fixed point instead of his own
    // position.
    if (baseType == MBaseType::Base1 &&
        (runner->runState == runDirection::RunTo1B || runner->runState == runDirection::OnBatterBox))
        R = {18.0f, 0.0f, 16.0f};
    // The line leaves the runner parallel to the direction from home to the base and is 5 m longer
    // than his distance from it.
    const engine::Vector3 E = R + B.normalized() * (engine::Vector3::Distance(B, R) + 5.0f);
    // If PA is 0.2 from the line and PB 0.6, PB wins; a tie keeps PA.
    if (DistanceBetweenPointAndLine(PA, R, E) < DistanceBetweenPointAndLine(PB, R, E)) originalFeet = false;
    return originalFeet ? PA : PB;
}

// Matches the point to the line by distance out from home plate rather than by a perpendicular.
// For a line from (0, 0, 10) to (0, 0, 30) and point (3, 0, 20), d is 20, t is 0.5 and the result
// is 3.
float CalculateUtility::DistanceBetweenPointAndLine(engine::Vector3 pointVector,
                                                    engine::Vector3 lineVectorStart,
                                                    engine::Vector3 lineVectorEnd) {
    const float d = DistanceAlong(Projection(pointVector), Projection(lineVectorEnd));
    const float startLength = lineVectorStart.magnitude();
    const float span = lineVectorEnd.magnitude() - startLength;
    // A line whose ends lie equally far from home plate has no outward extent: measure to its end.
    const float t = span != 0.0f ? (d - startLength) / span : 1.0f;
    const engine::Vector3 P = engine::Vector3::Lerp(lineVectorStart, lineVectorEnd, t);
    return engine::Vector3::Distance(P, pointVector);
}

bool CalculateUtility::GetNearestPosition(const BallPhysics& ball, engine::Vector3 playerPos,
                                          engine::Vector3& v3NearPos, float& fballTime) {
    const float d = DistanceAlong(Projection(playerPos), Projection(ball.GetImpactPosition(0)));
    v3NearPos = {0.0f, 0.0f, d};
    fballTime = ball.GetZPosTime(d);
    // On failure v3NearPos is left as the unrotated (0, 0, d), so callers must check the result
    // before using it.
    if (!ValidTime(fballTime)) return false;
    v3NearPos = ball.GetRotation() * v3NearPos;
    return true;
}

engine::Vector3 CalculateUtility::GetNearestPosition(const BallPhysics& ball, int index,
                                                     engine::Vector3 playerPos, float& fballTime) {
    const float d = DistanceAlong(Projection(playerPos), Projection(ball.GetImpactPosition(index)));
    // ValidTime is not applied in this overload; the caller has to judge fballTime.
    fballTime = ball.GetZPosTime(index, d);
    return ball.GetRotation() * engine::Vector3{0.0f, 0.0f, d};
}

bool CalculateUtility::GetNearestPosition_Roll(const BallPhysics& ball, engine::Vector3 playerPos,
                                               engine::Vector3& v3NearPos, float& fballTime) {
    const BallRollItem* roll = ball.GetBallRollItem(0);
    const engine::Vector3 S = roll ? roll->GetStartPos() : engine::Vector3{};
    const engine::Vector2 V = Projection(playerPos) - Projection(S);
    const float a1 = Vector2Angle({}, V);
    const float a2 = Vector2Angle({}, Projection(S));
    // Measured from where the roll starts: with S 20 out along +z and the player at (3, 0, 24), 4
    // more along that direction gives 24.
    const float d =
        std::fabs(V.magnitude() * std::cos(std::fabs(a1 - a2) * Radian)) + Projection(S).magnitude();
    v3NearPos = {0.0f, 0.0f, d};
    fballTime = ball.GetZPosTime(d);
    if (!ValidTime(fballTime)) return false;
    v3NearPos = ball.GetRotation() * v3NearPos;
    return true;
}

engine::Vector3 CalculateUtility::GetNearestPosition2(const BallPhysics& ball, engine::Vector3 playerPos,
                                                      float& fTime) {
    fTime = 0.0f;
    const engine::Vector3 P = ball.GetPosition(ball.GetLiveTime());
    // The ball ends its life nearer home than the player, so its end point is the answer and fTime
    // stays 0.
    if (P.magnitude() < playerPos.magnitude()) return P;
    const float d = DistanceAlong(Projection(playerPos), Projection(ball.GetImpactPosition(0)));
    fTime = ball.GetZPosTime(d);
    return ball.GetRotation() * engine::Vector3{0.0f, 0.0f, d} + ball.GetStartPos();
}

// Projects the ball onto the bat as seen in the x-y plane, then goes that far along the bat in 3D.
// For a bat from (0, 1, 0) to (1, 1, 0) and a ball at x 0.6, y 1.2, the result is (0.6, 1, 0). The
// distance is not capped at BatEnd.
engine::Vector3 CalculateUtility::GetMeetPos(engine::Vector3 BatStart, engine::Vector3 BatEnd,
                                             engine::Vector3 Ball) {
    const engine::Vector2 start{BatStart.x, BatStart.y};
    const float a1 = Vector2Angle(start, {Ball.x, Ball.y});
    const float a2 = Vector2Angle(start, {BatEnd.x, BatEnd.y});
    const float d =
        std::fabs(engine::Vector2::Distance({Ball.x, Ball.y}, start) * std::cos(std::fabs(a1 - a2) * Radian));
    return BatStart + (BatEnd - BatStart).normalized() * d;
}

float CalculateUtility::GetFenceImpactDistance(engine::Vector3 startPos, float fLRAngle,
                                               engine::Vector3& pos) {
    // The angle is negated because positive rotation goes towards -x; an fLRAngle of 90 casts
    // along +x.
    const engine::Vector3 dir = RotateVectorToAngle({0.0f, 0.0f, 300.0f}, -fLRAngle);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(startPos, dir, hit, 300.0f, MakeLayer(GameObjectLayer::VisCollision))) {
        // A miss within 300 gives a zero pos and -1, a value no real distance can take.
        pos = {};
        return -1.0f;
    }
    pos = Ground(hit.point);
    // Both ends are flattened first, so the height of startPos or of the hit adds nothing.
    return engine::Vector3::Distance(Ground(startPos), pos);
}

// The MakeLayer overloads forward to BallPhysicsUtil, so layer masks built here and there agree.
int CalculateUtility::MakeLayer(GameObjectLayer eGO1Layer) { return BallPhysicsUtil::MakeLayer(eGO1Layer); }

int CalculateUtility::MakeLayer(GameObjectLayer eGO1Layer, GameObjectLayer eGO2Layer) {
    return BallPhysicsUtil::MakeLayer(eGO1Layer, eGO2Layer);
}

int CalculateUtility::MakeLayer(GameObjectLayer eGO1Layer, GameObjectLayer eGO2Layer,
                                GameObjectLayer eGO3Layer) {
    return BallPhysicsUtil::MakeLayer(eGO1Layer, eGO2Layer, eGO3Layer);
}

}  // namespace Zelt::Mechanism
