#pragma once
#include "engine/animation/StateMachineBehaviour.h"

namespace Zelt::Mechanism {

class Actor;

// The common base of the players' state behaviours: each serves the actor whose controller it
// belongs to, bound again every time that actor is shown.
class PlayerStateMachineBase : public engine::StateMachineBehaviour {
  public:
    virtual void Initialize(Actor* actor) { _actor = actor; }
    Actor* actor() const { return _actor; }

  protected:
    Actor* _actor = nullptr;
};

}  // namespace Zelt::Mechanism
