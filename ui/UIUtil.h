#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Small helpers the panels share.
class UIUtil {
public:
    // Sets the object's own active flag when it differs; nothing for null.
    static void SetActive(engine::GameObject* go, bool value);
    // The same for the component's object; nothing for null.
    static void SetActive(engine::Component* component, bool value);
};
