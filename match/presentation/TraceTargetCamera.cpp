/*
 * Hands the target to the game camera's smooth look-at at Setup.
 */
#include "match/presentation/TraceTargetCamera.h"

#include "match/presentation/GameCamera.h"

void TraceTargetCamera::Setup(engine::GameObject* target) { gameCamera().SetSmoothLookAt(target); }
