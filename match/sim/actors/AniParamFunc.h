#pragma once
#include <string_view>

namespace Zelt::Mechanism {

class Actor;

// The guarded animation-parameter helpers every Part writes and reads parameters through. Writes
// to an actor without an active, enabled controller are dropped.
class AniParamFunc {
  public:
    static void SetBool(Actor* actor, std::string_view name, bool value);
    static void SetInt(Actor* actor, std::string_view name, int value);
    static void SetTrigger(Actor* actor, std::string_view name);
    static void ResetTrigger(Actor* actor, std::string_view name);
    // Resets every trigger of the actor's controller, active or not.
    static void ClearTriggers(Actor* actor);
};

}  // namespace Zelt::Mechanism
