/*
 * Setup works out one camera shot from the predicted end of the hit and hands it to the camera's
 * movers for position, near plane, field of view and look point. UpdateTrace then keeps the look
 * point on the ball while those movers run. Each mover is optional and is skipped when the camera
 * has none.
 */
#include "match/presentation/TraceHitCamera.h"

#include <algorithm>

#include "engine/Mathf.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/SmoothFov.h"
#include "match/presentation/SmoothMove.h"
#include "match/presentation/SmoothNear.h"
#include "match/presentation/SmoothPositionLook.h"
#include "match/sim/core/Utility.h"
#include "tables/HitCameraMovementTBL.h"

void TraceHitCamera::Setup(engine::GameObject*) {
    using HM = HitCameraMovementDataType;
    auto value = [](HM member) { return HitCameraMovementTBL::GetData(member); };
    engine::Vector3 point;
    float follow = 0.0f;
    Zelt::Mechanism::Utility::CalcHitBallCam(point, follow);
    // With the height dropped, the magnitude below is the distance along the ground.
    point.y = 0.0f;
    // Share of the way from the near to the far settings, held within 0 and 1: with limits of 40
    // and 120, a hit of 80 gives 0.5.
    const float k = engine::Mathf::Clamp01((point.magnitude() - value(HM::Distance_Lerp_Min)) /
                                           (value(HM::Distance_Lerp_Max) - value(HM::Distance_Lerp_Min)));
    auto blend = [&](HM low, HM high) { return engine::Mathf::Lerp(value(low), value(high), k); };
    // Times grow with the follow time but never fall below the table's minimum: at rate 0.5 and
    // minimum 1, a follow of 4 gives 2 and a follow of 1 gives 1.
    auto timeOf = [&](HM rate, HM least) { return std::max(follow * value(rate), value(least)); };
    float x = blend(HM::Cam_Move_X_Min_Dist, HM::Cam_Move_X_Max_Dist);
    // The x setting is mirrored for balls on the positive side, so one table value serves both
    // sides.
    if (point.x > 0.0f) x = -x;
    const engine::Vector3 end{x, blend(HM::Cam_Move_Y_Min_Dist, HM::Cam_Move_Y_Max_Dist),
                              blend(HM::Cam_Move_Z_Min_Dist, HM::Cam_Move_Z_Max_Dist)};
    GameCamera& camera = gameCamera();
    if (SmoothMove* move = camera.camMove())
        move->Set(end, value(HM::Cam_Move_Time_Delay), timeOf(HM::Cam_Move_Time_Rate, HM::Cam_Move_Time_Min));
    if (SmoothNear* near = camera.camSmoothNear())
        near->Set(5.0f, 7.0f, value(HM::Cam_Move_Time_Delay), 0.5f);
    if (SmoothFov* fov = camera.camSmoothFov())
        fov->Set(blend(HM::Cam_Fov_Min_Dist, HM::Cam_Fov_Max_Dist), value(HM::Cam_Fov_Time_Delay),
                 timeOf(HM::Cam_Fov_Time_Rate, HM::Cam_Fov_Time_Min));
    if (SmoothPositionLook* posLook = camera.camPosLook())
        posLook->Set({0.0f, 1.0f, 3.0f}, point, value(HM::Cam_Follow_Time_Delay),
                     timeOf(HM::Cam_Follow_Time_Rate, HM::Cam_Follow_Time_Min));
}

void TraceHitCamera::UpdateTrace() {
    GameCamera& camera = gameCamera();
    engine::Vector3 point;
    // Without a ball point the camera looks at its own target at the default height, and the look
    // mover's target is left alone.
    if (!BallLookPoint(point)) {
        const engine::Vector3 target = camera.TargetPos();
        camera.SetLookAt(engine::Vector3{target.x, GameCamera::defaultTargetY, target.z});
        return;
    }
    point.y = std::max(point.y, GameCamera::defaultTargetY);
    // Only the target changes; the delay and duration given in Setup stay in force.
    if (SmoothPositionLook* posLook = camera.camPosLook()) posLook->target = point;
}
