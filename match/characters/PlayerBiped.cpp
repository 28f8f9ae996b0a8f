/*
 * Takes a skeleton root from a model and answers bone lookups by name from a map that is built on
 * first use.
 */
#include "match/characters/PlayerBiped.h"

#include "foundation/GameObjectUtil.h"
#include "match/sim/actors/ActorObject.h"

void PlayerBiped::LoadBiped(engine::GameObject* model, bool isRoot) {
    if (!model) return;
    engine::GameObject* used = isRoot ? Zelt::Mechanism::ActorObject::FindChild(model, "Root_Dummy") : model;
    if (!used) return;
    root_ = used;
    loaded_ = true;
    // Drops the previous root's list, so the next lookup reads the new skeleton.
    bones_.reset();
}

engine::GameObject* PlayerBiped::FindBone(std::string_view name) const {
    const BoneMap& bones = Bones();
    auto it = bones.find(name);
    return it == bones.end() ? nullptr : it->second.get();
}

const PlayerBiped::BoneMap& PlayerBiped::Bones() const {
    if (bones_) return *bones_;
    // The map counts as built from here on, so an empty one is kept too until the next LoadBiped.
    BoneMap& bones = bones_.emplace();
    if (engine::GameObject* root = root_.get()) {
        bones.emplace("Root_Dummy", root);
        GameObjectUtil::IterateChildren(
            root, [&bones](engine::GameObject* child) { bones.try_emplace(child->name(), child); }, true);
    }
    return bones;
}
