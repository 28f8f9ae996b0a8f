#pragma once
#include <string>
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
    // Why a match cannot be played on the loaded park, as one line naming the asset, or empty: a
    // ball needs a ground (an NN_Normal collider) to land on and a fence (FS_Fence) to stop it, and
    // every collider sits on a layer a ball meets (Floor, VisCollision, InvCollision).
    static std::string Fault(const engine::GameObject& root, std::string_view assetName = kRegulation);
};
