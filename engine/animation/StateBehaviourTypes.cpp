/*
 * Keeps behaviour factories by name in AnimationSystem's state, so that a changed registration can
 * drop the prototypes and raise typesVersion there in the same step.
 */
#include "engine/animation/StateBehaviourTypes.h"

#include "engine/animation/AnimationSystem.h"

namespace engine {

void StateBehaviourTypes::Add(std::string name, const void* tag,
                              std::function<std::unique_ptr<StateMachineBehaviour>()> factory) {
    AnimationSystem::State& s = AnimationSystem::state();
    AnimationSystem::BehaviourType& type = s.behaviourTypes[std::move(name)];
    // Tag<T> gives each type its own address, so equal tags mean the same type; an entry
    // operator[] has just made has no factory and goes on.
    if (type.create && type.tag == tag) return;
    type = {std::move(factory), tag};
    // The authored behaviours made so far may be of the type this name had before.
    s.prototypes.clear();
    ++s.typesVersion;
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourTypes::Create(std::string_view name) {
    auto& types = AnimationSystem::state().behaviourTypes;
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.create();
}

bool StateBehaviourTypes::IsRegistered(std::string_view name) {
    return AnimationSystem::state().behaviourTypes.count(name) > 0;
}

}  // namespace engine
