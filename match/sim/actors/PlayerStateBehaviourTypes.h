#pragma once

namespace Zelt::Mechanism {

// Registers the players' state behaviours with the animation system under their class names, the
// names the shipped controllers give them. Runs before the first character's controller is bound
// (the registry's Initialize); registering again replaces nothing that matters.
class PlayerStateBehaviourTypes {
  public:
    static void Register();
};

}  // namespace Zelt::Mechanism
