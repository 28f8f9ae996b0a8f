#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;

// What an animator plays: a controller's graph with a clip in each of its clip slots. A
// controller fills the slots with its own clips; an override controller replaces some of them.
class RuntimeAnimatorController {
  public:
    virtual ~RuntimeAnimatorController() = default;

    // The graph: parameters, layers, machines, states and transitions.
    virtual const AnimatorController& graph() const = 0;
    // The clip in slot `slot` of the graph's clip list (null for a slot whose clip failed to load).
    virtual std::shared_ptr<const AnimationClip> clipInSlot(int slot) const = 0;

    // The controller whose own clips this one plays in every slot; null when it replaces one.
    virtual const AnimatorController* playsClipsOf() const { return nullptr; }

    // Every slot's clip, in slot order.
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
    // Counts the changes of the slots' clips, so what was resolved from them can be kept.
    uint64_t clipsVersion() const { return clipsVersion_; }

  protected:
    uint64_t clipsVersion_ = 0;
};

}  // namespace engine
