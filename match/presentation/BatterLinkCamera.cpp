/*
 * Re-aims the camera's move at each trace so that it follows the batter's neck, while the smooth
 * look-at set in Setup keeps facing the target.
 */
#include "match/presentation/BatterLinkCamera.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/SmoothMove.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"

void BatterLinkCamera::Setup(engine::GameObject* target) { gameCamera().SetSmoothLookAt(target); }

void BatterLinkCamera::UpdateTrace() {
    const Zelt::Mechanism::Actor* batter = Zelt::Mechanism::Instance::GetActor(E_PLAYER_POSITION::ePP_BATTER);
    const engine::GameObject* neck = batter && batter->model ? batter->model->neck.get() : nullptr;
    if (!neck) return;
    const engine::Vector3 n = neck->transform()->position();
    // With the neck at z 0 and the target at z 18 on the same x and height, d is -5 along z, so
    // the camera goes to z -5, behind the batter.
    const engine::Vector3 d = (n - gameCamera().TargetPos()).normalized() * 5.0f;
    if (SmoothMove* move = gameCamera().camMove()) move->Set({n.x + d.x, 1.5f, n.z + d.z}, 0.0f, 0.1f);
}
