#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

// The stadium's colliders from a collider-scene asset (see engine::ColliderScene), each object given
// the Attribute its properties name: "attribute" (a MeshAttribute member) and "targetID".
class StadiumCollision {
  public:
    // The park the match plays in.
    static constexpr std::string_view kRegulation = "Stadium/Regulation";

    // The root object, or null when the asset is missing or malformed. An object with an unknown
    // attribute is logged and gets no Attribute.
    static engine::GameObject* Load(std::string_view assetName = kRegulation);
};
