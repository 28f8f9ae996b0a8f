#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {
class Animator;
}

namespace engine::render {

// Puts each drawn figure's limbs where the clip its animator plays has them, just before a frame
// is drawn. A controller's limb poses are a text asset beside it, named after it with "_Pose":
//   {"nodes": ["Figure/R_Arm", ...],
//    "clips": {"P_throw_2": {"Figure/R_Arm": [{"at": 0.5, "rotation": [x, y, z, w], "position": [x, y,
//    z]}]}}}
// "at" is the fraction of the clip; a node's keys place it in its body's frame. Every listed node
// the playing clip has no keys for stands at rest. Only frames read them: the match never sees a
// limb move, so what it plays stays the same whether it is drawn or not.
class FigurePoser {
  public:
    // Every animator of the world, as its layer 0 plays now (the state it goes to, in a transition).
    static void PoseAll();

    struct Key {
        float at = 0.0f;
        Quaternion rotation;
        Vector3 position;
    };
    struct Library {
        std::vector<std::string> nodes;
        std::map<std::string, std::map<std::string, std::vector<Key>, std::less<>>, std::less<>> clips;
    };
    // A library from its JSON text; malformed pieces are appended to `problems` and left out.
    static Library Parse(std::string_view text, std::vector<std::string>& problems);
    // The keys' place at a fraction of the clip, clamped to their ends.
    static Key Sample(const std::vector<Key>& keys, float at);

  private:
    static void Pose(Animator& animator);
};

}  // namespace engine::render
