/*
 * Prepares the screen, the template cache and an event system for each UI test, and makes objects
 * from JSON text.
 */
#include "tests/support/UiTest.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace uitest {

void UiTest::SetUp() {
    WorldTest::SetUp();
    engine::Screen::Reset();
    engine::Template::ClearCache();
    engine::GameObject* es = engine::GameObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    es->AddComponent<engine::StandaloneInputModule>();
}

engine::GameObject* UiTest::Make(const std::string& name, const std::string& json) {
    // The text is registered under the same name that Instantiate looks up, so it must come first.
    engine::Resources::AddText(name, json);
    return engine::Template::Instantiate(name);
}

engine::Transform* UiTest::FindTransform(const std::string& path) {
    engine::GameObject* found = engine::GameObject::Find(path);
    return found ? found->transform() : nullptr;
}

}  // namespace uitest
