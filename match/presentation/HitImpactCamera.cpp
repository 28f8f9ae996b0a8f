/*
 * Stages the shot at the moment of contact. Setup places the ball, works out a camera position
 * beyond a middle point and starts the move, zoom and look with one shared delay and duration.
 * UpdateTrace then advances the timer and moves the ball by it, so Setup must run first to
 * activate that timer.
 */
#include "match/presentation/HitImpactCamera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/ball/BallManager.h"
#include "match/presentation/BatterViewCameraTBL.h"
#include "match/presentation/Direction.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/SmoothFov.h"
#include "match/presentation/SmoothMove.h"
#include "match/presentation/SmoothNear.h"
#include "match/presentation/SmoothPositionLook.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchInfo.h"
#include "tables/HitImpactCameraTBL.h"

void HitImpactCamera::Setup(engine::GameObject*) {
    using BV = BatterViewCameraDataType;
    using HI = HitImpactCameraDataType;
    // Mirrors the X values of the look and middle points for the batter's side, so one set of
    // table values serves both.
    const float sign = BatterHandSign();
    const engine::Vector3 look{BatterViewCameraTBL::GetData(BV::Cam_Pos_Look_X) * sign,
                               BatterViewCameraTBL::GetData(BV::Cam_Pos_Look_Y),
                               BatterViewCameraTBL::GetData(BV::Cam_Pos_Look_Z)};
    const engine::Vector3 mid{HitImpactCameraTBL::GetData(HI::Cam_Mid_Point_X) * sign,
                              HitImpactCameraTBL::GetData(HI::Cam_Mid_Point_Y),
                              HitImpactCameraTBL::GetData(HI::Cam_Mid_Point_Z)};
    BallManager* ball = Match::Direction::ballMgr();
    const Match::GameInfo* info = Match::Direction::gameInfo();
    const engine::Vector3 contact = info ? info->hitInfo().hitPos : engine::Vector3{};
    if (ball) {
        ball->SetBallType(BallType::HitBall);
        if (engine::GameObject* go = ball->ballObject())
            go->transform()->SetPosition(Match::PitchInfo::ZoneCenter());
    }
    // Aims 0.5 below the contact but never under 0.2: a height of 1.0 gives 0.5, and 0.6 gives
    // 0.2.
    const engine::Vector3 point{contact.x, std::max(contact.y - 0.5f, 0.2f), contact.z};
    // Continues the line from the aimed point through mid by Cam_Distance. At equal heights, with
    // the point at x 0, z 0, mid at 3, 4 and a distance of 5, the camera ends at 6, 8. The move
    // takes mid's height, not this result's.
    const engine::Vector3 away =
        mid + (mid - point).normalized() * HitImpactCameraTBL::GetData(HI::Cam_Distance);
    const float delay = HitImpactCameraTBL::GetData(HI::Cam_Freeze_Time);
    const float time = HitImpactCameraTBL::GetData(HI::Cam_Move_Time);
    GameCamera& camera = gameCamera();
    if (SmoothMove* move = camera.camMove()) move->Set({away.x, mid.y, away.z}, delay, time);
    if (SmoothNear* near = camera.camSmoothNear()) near->Stop();
    if (SmoothFov* fov = camera.camSmoothFov())
        fov->Set(HitImpactCameraTBL::GetData(HI::Cam_Fov_End), delay, time);
    if (SmoothPositionLook* posLook = camera.camPosLook()) posLook->Set(look, point, delay, time);
    timer.Active(true);
}

void HitImpactCamera::UpdateTrace() {
    if (const SmoothMove* move = gameCamera().camMove(); move && move->isRunning())
        if (Zelt::Mechanism::EventManager* events = Zelt::Mechanism::Instance::EVENT_MANAGER())
            events->OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set,
                                    gameCamera().isActiveCatcherArm() ? 1 : 0);
    timer.AddDeltaTime();
    // Passes speed times total elapsed time, not a per-frame step: 0.1 after 0.5 seconds gives
    // 0.05.
    if (BallManager* ball = Match::Direction::ballMgr())
        ball->HitBallDirectionMove(HitImpactCameraTBL::GetData(HitImpactCameraDataType::Freeze_Speed) *
                                   timer.Time());
}
