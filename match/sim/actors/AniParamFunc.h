#pragma once
#include <string_view>

namespace Zelt::Mechanism {

class Actor;

// The guarded animation-parameter helpers the whole simulation writes and reads parameters through. Writes
// act only on an actor whose animator is active and enabled; reads answer whenever there is an
// animator: -1 (or false) without one.
class AniParamFunc {
  public:
    static void SetBool(Actor* actor, std::string_view name, bool value);
    static void SetInt(Actor* actor, std::string_view name, int value);
    static void SetFloat(Actor* actor, std::string_view name, float value);
    static void SetTrigger(Actor* actor, std::string_view name);
    static void ResetTrigger(Actor* actor, std::string_view name);
    static void CrossFadeInFixedTime(Actor* actor, std::string_view stateName, float transitionDuration,
                                     int layer, float fixedTimeOffset);
    static bool GetBool(Actor* actor, std::string_view name);
    static int GetInt(Actor* actor, std::string_view name);
    static float GetFloat(Actor* actor, std::string_view name);
    // Resets every trigger of the actor's animator, active or not.
    static void ClearTriggers(Actor* actor);
};

}  // namespace Zelt::Mechanism
