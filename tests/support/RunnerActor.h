#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/EnumName.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/core/Instance.h"
#include "tables/PlayerTypes.h"

enum class E_PLAYER_POSITION;

namespace testsupport {

// A batter or runner (his role as his id) on a body with the pelvis his model takes its foot point
// from, at speed m/s; his AI is not set up yet, so the caller can change his stats first.
inline Zelt::Mechanism::Actor* CreateRunnerActor(E_PLAYER_POSITION role, float speed) {
    using namespace Zelt::Mechanism;
    const int id = static_cast<int>(role);
    engine::GameObject* go = engine::GameObject::Create(std::string(EnumToName(role)));
    engine::GameObject* root = engine::GameObject::Create("Root_Dummy");
    root->transform()->SetParent(go->transform(), false);
    engine::GameObject::Create("Bip001 Pelvis")->transform()->SetParent(root->transform(), false);
    Actor* actor =
        Instance::CreateActor(false, id, go, role, false, PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
    actor->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, speed);
    return actor;
}

}  // namespace testsupport
