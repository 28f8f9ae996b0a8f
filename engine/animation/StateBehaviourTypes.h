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
// registrations belong to the world and go with Engine::Reset. A type is copied and assigned as a
// value (its members say what a fresh one holds), so it must be copyable.
class StateBehaviourTypes {
  public:
    template <typename T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "Register takes a state behaviour type");
        Add(std::move(name), Tag<T>(), [] {
            auto behaviour = std::make_unique<T>();
            behaviour->overrides_ = Overrides<T>();
            behaviour->onlyTakesMove_ = OnlyTakesRootMotion<T>();
            behaviour->copyAt_ = [](void* at, const StateMachineBehaviour& from) -> StateMachineBehaviour* {
                return new (at) T(static_cast<const T&>(from));
            };
            behaviour->size_ = sizeof(T);
            behaviour->align_ = alignof(T);
            behaviour->assign_ = [](StateMachineBehaviour& to, const StateMachineBehaviour& from) {
                static_cast<T&>(to) = static_cast<const T&>(from);
            };
            return std::unique_ptr<StateMachineBehaviour>(std::move(behaviour));
        });
    }

    // A new behaviour of that type; null when the name is not registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
    static bool IsRegistered(std::string_view name);

  private:
    // A callback T leaves alone still names the base's member, so its pointer keeps the base's type.
    template <typename T>
    static constexpr uint8_t Overrides() {
        using Base = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
        return (std::is_same_v<decltype(&T::OnStateEnter), Base> ? 0 : 1) |
               (std::is_same_v<decltype(&T::OnStateUpdate), Base> ? 0 : 2) |
               (std::is_same_v<decltype(&T::OnStateExit), Base> ? 0 : 4) |
               (std::is_same_v<decltype(&T::OnStateMove), Base> ? 0 : 8) |
               (std::is_same_v<decltype(&T::OnStateIK), Base> ? 0 : 16);
    }

    template <typename T>
    static constexpr bool OnlyTakesRootMotion() {
        if constexpr (requires { T::kOnlyTakesRootMotion; }) {
            static_assert(Overrides<T>() & 8,
                          "kOnlyTakesRootMotion needs the (empty) OnStateMove it stands for");
            return T::kOnlyTakesRootMotion;
        } else {
            return false;
        }
    }

    template <typename T>
    static const void* Tag() {
        static const char tag = 0;
        return &tag;
    }

    // Registering a name again with the same type changes nothing.
    static void Add(std::string name, const void* tag,
                    std::function<std::unique_ptr<StateMachineBehaviour>()> factory);
};

}  // namespace engine
