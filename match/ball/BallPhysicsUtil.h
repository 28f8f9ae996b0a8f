#pragma once
#include "engine/Quaternion.h"
#include "match/ball/GameObjectLayer.h"

// The fixed constants of the ball path model and the stateless helpers around it.
class BallPhysicsUtil {
  public:
    static constexpr float cfRadian = 0.017453292f;
    static constexpr float cfRad2Angle = 57.295776f;
    static constexpr float cfGravity = 9.81f;
    static constexpr float cfGravity_ThrowBall = 4.905f;
    static constexpr float cfBallMass = 0.145f;
    static constexpr float cfUnitForce = 160.0f;
    static constexpr float cfUnitConvertForce = 2.71f;
    static constexpr float cfBallImpactY = 0.02f;
    static constexpr int cfBallImpactCount = 10;
    static constexpr int cfBallRollCount = 3;
    static constexpr float cfRollingNormal = 0.85f;
    static constexpr float cfRollingFence = 0.55f;
    static constexpr float cfBoundAtten1 = 0.98f;
    static constexpr float cfBoundAtten2 = 0.84f;
    static constexpr float cfBoundAtten3 = 0.56f;
    static constexpr float cfBoundAtten4 = 0.28f;
    // The largest float: the "never" of time answers.
    static constexpr float cfNever = 3.4028235e38f;

    // Game force to model force (a momentum, kg m/s) and back.
    static float ConvertForce(float fForce) { return fForce * cfUnitConvertForce / cfUnitForce; }
    static float RevertForce(float fForce) { return fForce * cfUnitForce / cfUnitConvertForce; }
    // Heading of b seen from a, degrees: 0 toward +z, positive toward +x.
    static float XZNormalAngle(engine::Vector3 a, engine::Vector3 b);
    // Signed angle in degrees between the (y, z) projections of a and b; 0 when undefined.
    static float GetAngleYZ(engine::Vector3 a, engine::Vector3 b);
    // |yaw of q1 - yaw of q2| in degrees, not wrapped.
    static float CalcDgreeDiff(engine::Quaternion q1, engine::Quaternion q2);
    // The later time at which a ball thrown at fVel and fDegree from fStartY passes fTargetY;
    // cfNever when it never does.
    static float CalcImpactTime(float fVel, float fDegree, float fStartY, float fTargetY);
    // The physics mask of the layers named like these members.
    static int MakeLayer(GameObjectLayer l1);
    static int MakeLayer(GameObjectLayer l1, GameObjectLayer l2);
    static int MakeLayer(GameObjectLayer l1, GameObjectLayer l2, GameObjectLayer l3);
    // Extra heading (degrees) a batted ball's first flight turns by, from its elevation LHValue,
    // heading LRValue, batting speed hitForce and the batter's hand.
    static float CalculateHitBallSliceValue(float LHValue, float LRValue, float hitForce, bool bLeftBatter);
    // Fraction of the first flight's ground time at which the slice begins.
    static float CalculateHitBallSliceTimeRate(float hitForce);
    // Rotation about the vertical axis by a heading in degrees.
    static engine::Quaternion Yaw(float fDegree);
};
