#pragma once
#include <string>

#include "engine/Screen.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/Pointer.h"
#include "tests/support/World.h"

namespace uitest {

// A fresh world with a 1280 x 720 screen and an event system; templates come from in-memory assets.
class UiTest : public testsupport::WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override {
        engine::Template::ClearCache();
        engine::SpriteAtlas::ClearCache();
        engine::Texture::ClearCache();
        WorldTest::TearDown();
    }
    // Instantiates the JSON text as the template `name`.
    static engine::GameObject* Make(const std::string& name, const std::string& json);
    template <typename T>
    static T* Find(const std::string& path) {
        engine::Transform* found = FindTransform(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // The transform of the active object at the path, or null.
    static engine::Transform* FindTransform(const std::string& path);
};

// An overlay canvas filling the 1280 x 720 screen, with a raycaster, holding the given children.
inline std::string Canvas(const std::string& children, int sortingOrder = 0) {
    return R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": )" +
           std::to_string(sortingOrder) + R"(}, {"type": "GraphicRaycaster"}], "children": [)" + children +
           "]}";
}

}  // namespace uitest
