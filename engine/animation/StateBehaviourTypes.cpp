#include "engine/animation/StateBehaviourTypes.h"

#include "engine/animation/AnimationSystem.h"

namespace engine {

void StateBehaviourTypes::Add(std::string name,
                              std::function<std::unique_ptr<StateMachineBehaviour>()> factory) {
    AnimationSystem::state().behaviourTypes[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourTypes::Create(std::string_view name) {
    auto& types = AnimationSystem::state().behaviourTypes;
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second();
}

bool StateBehaviourTypes::IsRegistered(std::string_view name) {
    return AnimationSystem::state().behaviourTypes.count(name) > 0;
}

}  // namespace engine
