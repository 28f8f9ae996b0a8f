#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class SpriteAtlas;
}  // namespace engine

// An image that draws named sprites of one atlas. Sits beside the image component it drives; a
// name and atlas set in the template ("atlas" is the atlas's asset name) show when it starts.
class AtlasImage : public engine::Component, public engine::Authored {
  public:
    // Shows the atlas's sprite of the name (none when the atlas lacks it), sized to the sprite
    // when asked. Nothing without an image or an atlas, or with an empty name while the image
    // already shows a sprite.
    void SetSprite(bool isNativeSize);
    // Remembers the name and shows it.
    void SetSprite(std::string_view spriteName, bool isNativeSize);

    // The static forms store the atlas (when given) and the name on the target's AtlasImage and
    // show the sprite; false when the target or its AtlasImage is missing.
    static bool SetSprite(AtlasImage* atlasImage, std::shared_ptr<const engine::SpriteAtlas> atlas,
                          std::string_view spriteName, bool isNativeSize);
    static bool SetSprite(AtlasImage* atlasImage, std::string_view spriteName, bool isNativeSize);
    static bool SetSprite(engine::Component* target, std::shared_ptr<const engine::SpriteAtlas> atlas,
                          std::string_view spriteName, bool isNativeSize);
    static bool SetSprite(engine::Component* target, std::string_view spriteName, bool isNativeSize);
    static bool SetSprite(engine::GameObject* target, std::shared_ptr<const engine::SpriteAtlas> atlas,
                          std::string_view spriteName, bool isNativeSize);
    static bool SetSprite(engine::GameObject* target, std::string_view spriteName, bool isNativeSize);

    // The image beside this component, looked up once; null when there is none.
    engine::Image* image();
    // The image's rectangle once the image has been looked up, else null.
    engine::RectTransform* rectTransform() const;
    const std::shared_ptr<const engine::SpriteAtlas>& spriteAtlas() const { return atlas_; }
    const std::shared_ptr<const engine::SpriteAtlas>& atlas() const { return atlas_; }
    void SetSpriteAtlas(std::shared_ptr<const engine::SpriteAtlas> atlas) { atlas_ = std::move(atlas); }
    const std::string& spriteName() const { return spriteName_; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override { SetSprite(false); }

  private:
    std::shared_ptr<const engine::SpriteAtlas> atlas_;
    std::string spriteName_;
    engine::Image* image_ = nullptr;
};
