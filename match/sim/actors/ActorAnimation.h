#pragma once
#include "match/sim/actors/AnimatorEvent.h"

namespace Zelt::Mechanism {

class Actor;

// The animation driver of an actor.
class ActorAnimation {
  public:
    // The character layer's side of an actor's animation.
    class ISetter {
      public:
        virtual ~ISetter() = default;
        virtual void SetActor(Actor* actor) = 0;
        virtual void ApplyAnimationClip() = 0;
    };

    explicit ActorAnimation(Actor* owner) : actor(owner) {}

    // Stores the setter and hands it the actor.
    void Setting(ISetter* animSetter);
    void Reset() {}
    void Pause() {}
    void UnPause() {}
    void ResetStateMachine() {}

    // The one router of animation moments, shared by every actor.
    static AnimatorEvent& AnimEvent() {
        static AnimatorEvent animEvent;
        return animEvent;
    }
    ISetter* setter() const { return setter_; }

  private:
    Actor* actor;
    ISetter* setter_ = nullptr;
};

}  // namespace Zelt::Mechanism
