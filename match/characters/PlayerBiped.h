#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

// A character's skeleton by bone name, read from the model below its "Root_Dummy".
class PlayerBiped {
  public:
    // Takes the skeleton's root: with isRoot the model's child "Root_Dummy" (nothing without it),
    // else the model. The bones are listed at the first lookup, as the root holds them then (a
    // match that draws nothing looks none up): the root itself under "Root_Dummy", then every
    // descendant depth first; a name met again keeps its first object.
    void LoadBiped(engine::GameObject* model, bool isRoot);
    // Whether a root was taken.
    bool loaded() const { return loaded_; }
    engine::GameObject* FindBone(std::string_view name) const;
    int count() const { return static_cast<int>(Bones().size()); }

  private:
    using BoneMap = std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>;
    const BoneMap& Bones() const;

    engine::Handle<engine::GameObject> root_;
    bool loaded_ = false;
    mutable std::optional<BoneMap> bones_;
};
