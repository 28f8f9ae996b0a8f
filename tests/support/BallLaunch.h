#pragma once
#include "engine/Vector3.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"

namespace testsupport {

// Puts the ball on a batted path (a thrown one with throwBall) leaving start at speed m/s, with
// the elevation and heading in degrees (heading 0 toward centre field); false when no path is built.
inline bool LaunchBall(BallPhysics* ball, float speed, float elevation, float heading = 0.0f,
                       engine::Vector3 start = {0, 1, 0}, bool throwBall = false) {
    ball->Initialize();
    ball->SetStartPos(start);
    ball->SetMass(BallPhysicsUtil::cfBallMass);
    ball->SetLHDegree(elevation);
    ball->SetLRDegree(heading);
    ball->SetRotation(BallPhysicsUtil::Yaw(heading));
    return throwBall ? ball->AddForce(speed * BallPhysicsUtil::cfBallMass, true, true)
                     : ball->AddForce(BallPhysicsUtil::RevertForce(speed * BallPhysicsUtil::cfBallMass),
                                      false, false);
}

}  // namespace testsupport
