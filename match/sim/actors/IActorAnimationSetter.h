#pragma once
#include <memory>

namespace engine {
class AnimatorController;
}

namespace Zelt::Mechanism {

class Actor;

// The character layer's side of an actor's animation (ActorAnimation::ISetter), apart so that
// what only passes a setter along need not see the driver.
class IActorAnimationSetter {
  public:
    virtual ~IActorAnimationSetter() = default;
    virtual void SetActor(Actor* actor) = 0;
    // The cached source controller of the actor's role; false when there is none.
    virtual bool FindSrcAnimator(std::shared_ptr<const engine::AnimatorController>& controller) = 0;
    virtual void ApplyAnimationClip() = 0;
};

}  // namespace Zelt::Mechanism
