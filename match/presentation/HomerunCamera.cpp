/*
 * Hands the target to the game camera once, then aims at its position on each update.
 */
#include "match/presentation/HomerunCamera.h"

#include "match/presentation/GameCamera.h"

void HomerunCamera::Setup(engine::GameObject* target) { gameCamera().SetTarget(target); }

void HomerunCamera::UpdateTrace() { gameCamera().SetLookAt(gameCamera().TargetPos()); }
