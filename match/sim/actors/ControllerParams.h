#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Zelt::Mechanism {

// A fixed table of controller parameters written by index: each index is found once per
// controller graph, as the actor's own reset writes are (ActorAnimation::ResetTarget).
class ControllerParams {
  public:
    struct Entry {
        std::string_view name;
        engine::AnimatorControllerParameterType kind;
    };

    // The table outlives this; a parameter is its position in it.
    explicit ControllerParams(std::span<const Entry> table);

    // Write as AniParamFunc's by name do: to an animator that plays a controller and is active and
    // enabled, and with the same warning for a parameter the controller lacks or has of another kind.
    void SetInt(engine::Animator* animator, std::size_t param, int value);
    void SetFloat(engine::Animator* animator, std::size_t param, float value);
    void SetBool(engine::Animator* animator, std::size_t param, bool value);
    void SetTrigger(engine::Animator* animator, std::size_t param);
    void ResetTrigger(engine::Animator* animator, std::size_t param);
    // Clears every trigger of the controller, active or not.
    void ClearTriggers(engine::Animator* animator);

  private:
    // The animator when it plays a controller; the cached indexes then follow its graph.
    engine::Animator* Controlled(engine::Animator* animator);
    void Follow(const engine::AnimatorController* played);
    // The animator when it may be written to.
    engine::Animator* Writable(engine::Animator* animator);
    // The parameter's index in the current graph, or kNone to write it by name.
    int IndexOf(std::size_t param);
    int Find(std::size_t param);

    std::span<const Entry> table;
    // The controller played at the last write, held so that its address cannot name another, and
    // its graph, which the indexes below belong to: the controller is asked for it only when it changes.
    std::shared_ptr<const engine::RuntimeAnimatorController> controller;
    const engine::AnimatorController* graph = nullptr;
    std::vector<int> indexes;
    std::vector<int> triggers;  // the graph's triggers in declaration order
};

}  // namespace Zelt::Mechanism
