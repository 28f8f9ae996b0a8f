#pragma once
#include <limits>

#include "engine/Quaternion.h"
#include "match/ball/Attribute.h"

// One rolling piece of a ball path: a straight line along the ground with constant deceleration
// until the ball stops, or until it meets a wall (VisCollision), where the segment ends and the path
// starts another in the reflected direction.
class BallRollItem {
  public:
    BallRollItem() = default;

    void Initialize();
    // Computes the segment from a force already in model units; the path has set mass, rotation,
    // start point and time, heading and acceleration. False, not in use, when the stopping time is
    // not a number (a force of 0).
    bool AddConvertForce(float fForce);
    // World position at local time fTime: the centre rolls 0.02 above the start point's height.
    engine::Vector3 CalcPosition(float fTime) const;
    // Absolute time at which the roll has covered fZPos from its start; NaN beyond its stopping
    // distance.
    float CalcZPosTime(float fZPos) const;
    // No earlier than any time CalcZPosTime gives for a distance of 0 or more, while the roll slows
    // down (+inf otherwise): the earlier root never passes the stop, and each rounding keeps that.
    float LatestZPosTime() const {
        return m_fAcceleration < 0 ? -m_fVelocity / m_fAcceleration + m_fStartTime
                                   : std::numeric_limits<float>::infinity();
    }
    float GetImpactZPos() const;
    // Local time at which fDistance is covered, and the speed then.
    float CalcTimeFromDistance(float fDistance, float& fVelocity) const;
    // The wall test along the roll up to fTempImpactTime.
    bool CheckImpactWallbyIntersect(float fTempImpactTime, engine::Vector3& v3ImpactPos, float& fLRDegree,
                                    float& fImpactTime);
    // Heading (degrees) after meeting a wall; a fence sends the ball off nearly along its normal.
    static float CalcReflectDir(engine::Vector3 v3StartPos, engine::Vector3 v3EndPos,
                                engine::Vector3 v3ImpactPos, engine::Vector3 v3Normal,
                                MeshAttribute meshAttrib);
    bool CheckMyTimeRange(float fTime) const {
        return m_bUse && m_fStartTime <= fTime && fTime <= m_fEndTime;
    }
    static bool WorldInterSection(engine::Vector3 v3StartPos, engine::Vector3 v3EndPos,
                                  engine::Vector3& v3ImpactPos, Attribute*& pickAttr,
                                  engine::Vector3& v3PickedNormal);
    static float TriangleXDist(engine::Vector3 a, engine::Vector3 b);
    static float TriangleYDist(engine::Vector3 a, engine::Vector3 b);
    float CalcVelocity2Force(float fVelocity) const { return m_fMass * fVelocity; }
    void SetAcceleration(float fAccel, float calcForce) {
        m_fAcceleration = fAccel > calcForce ? fAccel : calcForce;
    }

    void SetMass(float m) { m_fMass = m; }
    void SetRotate(engine::Quaternion q) { m_Rotate = q; }
    engine::Quaternion GetRoate() const { return m_Rotate; }
    void SetStartPos(engine::Vector3 p) { m_v3StartPos = p; }
    engine::Vector3 GetStartPos() const { return m_v3StartPos; }
    void SetStartTime(float t) { m_fStartTime = t; }
    float GetStartTime() const { return m_fStartTime; }
    void SetEndTime(float t) { m_fEndTime = t; }
    float GetEndTime() const { return m_fEndTime; }
    void SetLRDegree(float d) { m_fLRDegree = d; }
    float GetImpactLRDegree() const { return m_fImpactLRDegree; }
    engine::Vector3 GetImpactPos() const { return m_v3ImpactPos; }
    float GetImpactForce() const { return m_fImpactForce; }
    float GetImpactTime() const { return m_fImpactTime; }
    bool GetCollision() const { return m_bCollision; }
    MeshAttribute GetImpactMeshAttribute() const { return m_MAttribute; }
    float GetForce() const { return m_fForce; }
    bool GetUseItem() const { return m_bUse; }

    float m_fMass = 0;
    float m_fForce = 0;
    float m_fVelocity = 0;
    float m_fAcceleration = 0;
    engine::Vector3 m_v3StartPos;
    engine::Quaternion m_Rotate;
    float m_fImpactLRDegree = 0;
    engine::Vector3 m_v3ImpactPos;
    float m_fImpactTime = 0;
    bool m_bCollision = false;
    MeshAttribute m_MAttribute = MeshAttribute::Max;
    float m_fImpactForce = 0;
    float m_fStartTime = 0;
    float m_fEndTime = 0;
    bool m_bUse = false;
    float m_fLRDegree = 0;
    bool AfterFence = false;
};
