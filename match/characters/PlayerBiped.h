#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

// A character's skeleton by bone name, read once from the model below its "Root_Dummy".
class PlayerBiped {
  public:
    // With isRoot the model's child "Root_Dummy" is read (nothing without it): the dummy itself,
    // then every descendant depth first; a name met again keeps its first object.
    void LoadBiped(engine::GameObject* model, bool isRoot);
    engine::GameObject* FindBone(std::string_view name) const;
    int count() const { return static_cast<int>(hashBone.size()); }

    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> hashBone;
};
