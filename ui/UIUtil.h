#pragma once
#include <memory>
#include <string_view>

class AtlasImage;

namespace engine {
class Component;
class GameObject;
class SpriteAtlas;
}  // namespace engine

// Small helpers the panels share.
class UIUtil {
  public:
    // Sets the object's own active flag when it differs; nothing for null.
    static void SetActive(engine::GameObject* go, bool value);
    // The same for the component's object; nothing for null.
    static void SetActive(engine::Component* component, bool value);
    // Gives the image the atlas and its named sprite, sized to the sprite when asked; false for
    // no image.
    static bool SetImage(AtlasImage* aImage, std::shared_ptr<const engine::SpriteAtlas> atlas,
                         std::string_view spriteName, bool isNativeSize);
};
