#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/Component.h"

namespace engine {

class GameObject;

// Component types by the names templates give them. The host's own UI, tween, animation, trail and
// projector components are registered under their class names; game code registers its components
// (once, at start-up) before loading templates that use them. A derived game component registered
// under its own name still reads its base's authored fields.
class ComponentTypes {
  public:
    // Makes a component of one type, not yet on an object; Create adds it as AddComponent does.
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <typename T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "Register takes a component type");
        Add(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }

    // Adds a component of that type to the object; null when the name is not registered.
    static Component* Create(std::string_view name, GameObject* object);
    static bool IsRegistered(std::string_view name);
    // The name a component's own type is registered under, or null.
    static const std::string* NameOf(const Component& component);

  private:
    static void Add(std::string name, std::type_index type, Factory factory);
};

}  // namespace engine
