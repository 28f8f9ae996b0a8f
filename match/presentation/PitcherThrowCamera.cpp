/*
 * Starts the zoom for a thrown pitch: the other movers are stopped and the field of view glides
 * from its present value to the table's.
 */
#include "match/presentation/PitcherThrowCamera.h"

#include "match/presentation/GameCamera.h"
#include "match/presentation/PitcherThrowCameraTBL.h"
#include "match/presentation/SmoothFov.h"
#include "match/presentation/SmoothMove.h"
#include "match/presentation/SmoothNear.h"
#include "match/presentation/SmoothPositionLook.h"

void PitcherThrowCamera::Setup(engine::GameObject*) {
    using T = PitcherThrowCameraDataType;
    GameCamera& camera = gameCamera();
    // A mover still running from an earlier shot would go on changing the position, near clip or
    // facing during the zoom.
    if (SmoothMove* move = camera.camMove()) move->Stop();
    if (SmoothNear* near = camera.camSmoothNear()) near->Stop();
    if (SmoothPositionLook* posLook = camera.camPosLook()) posLook->Stop();
    if (SmoothFov* fov = camera.camSmoothFov())
        fov->Set(PitcherThrowCameraTBL::GetData(T::Cam_Fov_End), 0.0f,
                 PitcherThrowCameraTBL::GetData(T::Cam_Move_Time));
}
