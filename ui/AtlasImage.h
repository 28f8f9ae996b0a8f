#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Image;
class SpriteAtlas;
}  // namespace engine

// An image that draws named sprites of one atlas. Sits beside the image component it drives.
class AtlasImage : public engine::Component {
  public:
    // Takes the atlas and shows its sprite of that name (none when the atlas lacks it), sized to
    // the sprite when asked.
    void SetSprite(std::shared_ptr<const engine::SpriteAtlas> atlas, std::string_view spriteName,
                   bool isNativeSize);
    // Remembers the name and shows that sprite of the atlas already taken.
    void SetSprite(std::string_view spriteName, bool isNativeSize);

    // The image beside this component, looked up once; null when there is none.
    engine::Image* image();
    const std::shared_ptr<const engine::SpriteAtlas>& atlas() const { return atlas_; }
    const std::string& spriteName() const { return spriteName_; }

  private:
    std::shared_ptr<const engine::SpriteAtlas> atlas_;
    std::string spriteName_;
    engine::Image* image_ = nullptr;
};
