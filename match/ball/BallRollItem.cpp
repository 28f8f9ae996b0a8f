/*
 * Solves one straight roll under constant acceleration. AddConvertForce turns the force into a
 * start speed, finds the time at which the ball would stop, and casts along the line up to that
 * point. A wall on the way ends the segment early and leaves the impact position, heading,
 * remaining force and surface for whoever builds the next one; otherwise the stop is the end.
 * Mass, acceleration, rotation, start position and start time must be set before that call, since
 * each of them enters the result.
 */
#include "match/ball/BallRollItem.h"

#include <cmath>

#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BallUtility.h"

using engine::Vector3;

namespace {

// The roll's wall test looks at layer 13 alone.
constexpr int kWallMask = 8192;

}  // namespace

// Mass, acceleration, start time, m_fLRDegree and AfterFence are not touched here, so a reused
// item carries them over until they are set again.
void BallRollItem::Initialize() {
    m_fForce = m_fVelocity = m_fImpactTime = m_fImpactLRDegree = m_fImpactForce = 0;
    m_fEndTime = 0;
    m_Rotate = engine::Quaternion::identity();
    m_v3StartPos = m_v3ImpactPos = {};
    m_bCollision = m_bUse = false;
    m_MAttribute = MeshAttribute::Max;
}

Vector3 BallRollItem::CalcPosition(float fTime) const {
    // Distance is v t + a t² / 2 along local z, turned by m_Rotate. Nothing stops fTime at the
    // halt: with speed 10 and acceleration -2 the ball is at 25 after 5 seconds, but back at 0
    // after 10.
    float z = m_fVelocity * fTime + m_fAcceleration * 0.5f * fTime * fTime;
    return m_v3StartPos + m_Rotate * Vector3{0.0f, BallPhysicsUtil::cfBallImpactY, z};
}

bool BallRollItem::AddConvertForce(float fForce) {
    m_fForce = fForce;
    m_fVelocity = fForce / m_fMass;
    // The time at which the speed reaches 0: speed 10 and acceleration -2 give 5. With no
    // acceleration the division yields infinity or NaN, and the segment is refused.
    const float T = -m_fVelocity / m_fAcceleration;
    if (!std::isfinite(T)) {
        m_bUse = false;
        return false;
    }
    Vector3 point;
    float heading = 0, contactTime = 0;
    m_bCollision = CheckImpactWallbyIntersect(T, point, heading, contactTime);
    if (m_bCollision) {
        m_fImpactTime = contactTime;
    } else {
        m_fImpactTime = T;
        m_v3ImpactPos = CalcPosition(T);
    }
    // The contact time can be NaN too. The hit distance includes the small lift of the end point,
    // so a wall met right at the stop may lie a hair beyond the reach and make the root negative.
    if (!std::isfinite(m_fImpactTime)) {
        m_bUse = false;
        return false;
    }
    m_bUse = true;
    m_fEndTime = m_fStartTime + m_fImpactTime;
    return true;
}

bool BallRollItem::CheckImpactWallbyIntersect(float fTempImpactTime, Vector3& v3ImpactPos, float& fLRDegree,
                                              float& fImpactTime) {
    v3ImpactPos = {};
    fLRDegree = fImpactTime = 0;
    const Vector3 end = CalcPosition(fTempImpactTime);
    Attribute* wall = nullptr;
    Vector3 normal;
    if (!WorldInterSection(m_v3StartPos, end, v3ImpactPos, wall, normal)) return false;
    float speed = 0;
    fImpactTime = CalcTimeFromDistance(Vector3::Distance(m_v3StartPos, v3ImpactPos), speed);
    fLRDegree = CalcReflectDir(m_v3StartPos, end, v3ImpactPos, normal, wall->m_MeshAttrib);
    // The momentum left at the wall, not the one at the start: mass times the speed that
    // CalcTimeFromDistance gave for the hit distance.
    m_fImpactForce = CalcVelocity2Force(speed);
    m_v3ImpactPos = v3ImpactPos;
    m_MAttribute = wall->m_MeshAttrib;
    m_fImpactLRDegree = fLRDegree;
    return true;
}

float BallRollItem::CalcTimeFromDistance(float fDistance, float& fVelocity) const {
    // Uses v² = v0² + 2 a s. From speed 10 at -2, after 16 the speed is √36 = 6 and the time (6 -
    // 10) / -2 = 2.
    fVelocity = std::sqrt(m_fVelocity * m_fVelocity + 2.0f * m_fAcceleration * fDistance);
    return (fVelocity - m_fVelocity) / m_fAcceleration;
}

float BallRollItem::CalcReflectDir(Vector3 v3StartPos, Vector3 v3EndPos, Vector3, Vector3 v3Normal,
                                   MeshAttribute meshAttrib) {
    const Vector3 u = (v3EndPos - v3StartPos).normalized();
    Vector3 r = Vector3::Reflect(u, v3Normal);
    // Two parts normal to one part mirror direction. A ball going (0.6, 0, 0.8) into a normal of
    // (0, 0, -1) leaves at about 168 degrees instead of 143.
    if (meshAttrib == MeshAttribute::FS_Fence) r = (v3Normal.normalized() * 2.0f + r.normalized()) / 3.0f;
    return std::atan2(r.x, r.z) * BallPhysicsUtil::cfRad2Angle;
}

bool BallRollItem::WorldInterSection(Vector3 v3StartPos, Vector3 v3EndPos, Vector3& v3ImpactPos,
                                     Attribute*& pickAttr, Vector3& v3PickedNormal) {
    engine::GameObject* object = nullptr;
    bool met = Zelt::BallUtility::IsBallCollideToObject(kWallMask, v3StartPos, v3EndPos, v3ImpactPos, object,
                                                        pickAttr, v3PickedNormal, false);
    // A collider without an Attribute counts as no wall, because CheckImpactWallbyIntersect reads
    // the attribute of every hit.
    if (met && pickAttr) return true;
    v3ImpactPos = v3PickedNormal = {};
    pickAttr = nullptr;
    return false;
}

float BallRollItem::TriangleXDist(Vector3 a, Vector3 b) { return Vector3::Distance(a, {b.x, a.y, b.z}); }
float BallRollItem::TriangleYDist(Vector3 a, Vector3 b) { return Vector3::Distance(a, {a.x, b.y, a.z}); }

float BallRollItem::GetImpactZPos() const {
    return Vector3::Distance(m_v3StartPos, CalcPosition(m_fEndTime - m_fStartTime));
}

float BallRollItem::CalcZPosTime(float fZPos) const {
    // Both roots are crossings of the distance; the later one belongs to the formula running
    // backwards after the halt. For 16 at speed 10 and -2 they are 2 and 8, and the smaller is
    // returned.
    const float D = m_fVelocity * m_fVelocity + 2.0f * m_fAcceleration * fZPos;
    const float r1 = (std::sqrt(D) - m_fVelocity) / m_fAcceleration;
    const float r2 = (-m_fVelocity - std::sqrt(D)) / m_fAcceleration;
    return (r1 < r2 ? r1 : r2) + m_fStartTime;
}
