#include "match/characters/PlayerBiped.h"

#include "foundation/GameObjectUtil.h"
#include "match/sim/actors/ActorObject.h"

void PlayerBiped::LoadBiped(engine::GameObject* model, bool isRoot) {
    if (!model) return;
    engine::GameObject* used = isRoot ? Zelt::Mechanism::ActorObject::FindChild(model, "Root_Dummy") : model;
    if (!used) return;
    hashBone.clear();
    hashBone.emplace("Root_Dummy", used);
    GameObjectUtil::IterateChildren(
        used, [this](engine::GameObject* child) { hashBone.try_emplace(child->name(), child); }, true);
}

engine::GameObject* PlayerBiped::FindBone(std::string_view name) const {
    auto it = hashBone.find(name);
    return it == hashBone.end() ? nullptr : it->second.get();
}
