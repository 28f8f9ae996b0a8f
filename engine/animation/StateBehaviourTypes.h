#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

// State behaviour types by the names controllers give them, as templates name component types.
// Game code registers its behaviours before animators bind controllers that use them; the
// registrations belong to the world and go with Engine::Reset.
class StateBehaviourTypes {
  public:
    template <typename T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "Register takes a state behaviour type");
        Add(std::move(name), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }

    // A new behaviour of that type; null when the name is not registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
    static bool IsRegistered(std::string_view name);

  private:
    static void Add(std::string name, std::function<std::unique_ptr<StateMachineBehaviour>()> factory);
};

}  // namespace engine
