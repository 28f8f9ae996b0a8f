/*
 * Holds what the camera kinds share: a mirror sign taken from the throwing or batting hand, the
 * point to look at for a batted ball, and a table-driven view. SetupView hands one move time to
 * the GameCamera's move, zoom and look helpers, so they run together; a helper that is absent is
 * skipped.
 */
#include "match/presentation/ACamera.h"

#include "engine/Transform.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/characters/Player.h"
#include "match/presentation/Direction.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/PitcherViewCameraTBL.h"
#include "match/presentation/SmoothFov.h"
#include "match/presentation/SmoothMove.h"
#include "match/presentation/SmoothNear.h"
#include "match/presentation/SmoothPositionLook.h"
#include "match/sim/core/Utility.h"
#include "match/situation/GameInfo.h"
#include "model/PlayerBase.h"

float ACamera::PitcherHandSign() {
    const Match::Player* pitcher = Match::Direction::pitcher();
    // A missing pitcher or card counts as right-handed, giving +1.
    const bool left = pitcher && pitcher->playerBase && pitcher->playerBase->IsLeftThrowHand(true);
    return left ? -1.0f : 1.0f;
}

float ACamera::BatterHandSign() {
    const Match::Player* batter = Match::Direction::batter();
    // The sign runs opposite to the pitcher's: a left-handed batter gives +1, and a missing batter
    // or card gives -1.
    const bool left = batter && batter->playerBase && batter->playerBase->isLeftHit();
    return left ? 1.0f : -1.0f;
}

bool ACamera::BallLookPoint(engine::Vector3& point) {
    const Match::GameInfo* info = Match::Direction::gameInfo();
    const BallManager* ball = Match::Direction::ballMgr();
    if (!info || !ball) return false;
    const HitResult result = info->hitResult();
    if (result == HitResult::Homerun || result == HitResult::GroundDouble) {
        if (const BallPhysics* physics = ball->ballPhysics()) {
            point = physics->GetImpactPosition(0);
            return true;
        }
        // For these two results the live ball is not used instead; without physics the caller's
        // point stays untouched.
        return false;
    }
    if (ball->ballType() != BallType::HitBall) return false;
    point = Zelt::Mechanism::Utility::GetPosForCam();
    return true;
}

void ACamera::SetupView(std::span<const float, 12> value, float sign) {
    using T = PitcherViewCameraDataType;
    // Adding a column to the enum without widening the span stops the build here.
    static_assert(static_cast<std::size_t>(T::Max) == value.size());
    auto at = [&](T x, T y, T z) {
        // Only x is mirrored: 1.5 with sign -1 becomes -1.5, while y and z stay as the table gives
        // them.
        return engine::Vector3{value[static_cast<std::size_t>(x)] * sign, value[static_cast<std::size_t>(y)],
                               value[static_cast<std::size_t>(z)]};
    };
    const float time = value[static_cast<std::size_t>(T::Cam_Move_Time)];
    const engine::Vector3 start = at(T::Cam_Move_Start_X, T::Cam_Move_Start_Y, T::Cam_Move_Start_Z);
    const engine::Vector3 end = at(T::Cam_Move_End_X, T::Cam_Move_End_Y, T::Cam_Move_End_Z);
    const engine::Vector3 look = at(T::Cam_Pos_Look_X, T::Cam_Pos_Look_Y, T::Cam_Pos_Look_Z);
    GameCamera& camera = gameCamera();
    if (SmoothMove* move = camera.camMove()) {
        move->Set(start, end, 0.0f, time);
        move->transform()->SetPosition(start);
    }
    // This view sets no near change, so one still running is ended.
    if (SmoothNear* near = camera.camSmoothNear()) near->Stop();
    if (SmoothFov* fov = camera.camSmoothFov())
        fov->Set(value[static_cast<std::size_t>(T::Cam_Fov_Start)],
                 value[static_cast<std::size_t>(T::Cam_Fov_End)], 0.0f, time);
    // Start and end are the same point, which keeps the look fixed while the camera moves.
    if (SmoothPositionLook* posLook = camera.camPosLook()) posLook->Set(look, look, 0.0f, time);
}
