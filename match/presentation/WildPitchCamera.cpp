/*
 * Setup aims the position look at the point from CalcWildPitchCam, dropped to ground height, and
 * each UpdateTrace then moves that target to the ball's look point when there is one.
 */
#include "match/presentation/WildPitchCamera.h"

#include <algorithm>

#include "match/presentation/GameCamera.h"
#include "match/presentation/SmoothPositionLook.h"
#include "match/sim/core/Utility.h"

void WildPitchCamera::Setup(engine::GameObject* target) {
    engine::Vector3 point;
    float time = 0.0f;
    Zelt::Mechanism::Utility::CalcWildPitchCam(point, time);
    point.y = 0.0f;
    if (SmoothPositionLook* posLook = gameCamera().camPosLook())
        posLook->Set({0.0f, 1.0f, 3.0f}, point, 0.0f, 1.0f);
    gameCamera().SetSmoothLookAt(target);
}

void WildPitchCamera::UpdateTrace() {
    engine::Vector3 point;
    if (!BallLookPoint(point)) return;
    // Only the height is clamped, so x and z still follow a ball rolling low.
    point.y = std::max(point.y, GameCamera::defaultTargetY);
    if (SmoothPositionLook* posLook = gameCamera().camPosLook()) posLook->target = point;
}
