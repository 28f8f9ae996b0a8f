/*
 * Puts a named sprite from an atlas on the engine image beside the component. The static overloads
 * pass a component or game object down to its AtlasImage, and a null at any step ends in false.
 * The instance overloads then store the name and do the one real sprite change. Fields carries the
 * atlas as a name and loads it again when reading, so Start can show the sprite.
 */
#include "ui/AtlasImage.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "foundation/AssetLoader.h"

void AtlasImage::SetSprite(bool isNativeSize) {
    engine::Image* target = image();
    // An empty name goes through only while the image shows no sprite, so a picture already on the
    // image is kept.
    if (!target || !atlas_ || (spriteName_.empty() && target->sprite())) return;
    target->SetSprite(atlas_->GetSprite(spriteName_));
    // Sizing comes after the sprite is set, because the native size is that of the new sprite.
    if (isNativeSize) target->SetNativeSize();
}

void AtlasImage::SetSprite(std::string_view spriteName, bool isNativeSize) {
    spriteName_ = std::string(spriteName);
    SetSprite(isNativeSize);
}

bool AtlasImage::SetSprite(AtlasImage* atlasImage, std::shared_ptr<const engine::SpriteAtlas> atlas,
                           std::string_view spriteName, bool isNativeSize) {
    if (!atlasImage) return false;
    // The atlas goes in before the name, so the lookup runs in the new atlas. A null atlas also
    // replaces the held one; the name is then stored but the image keeps its present sprite.
    atlasImage->atlas_ = std::move(atlas);
    atlasImage->SetSprite(spriteName, isNativeSize);
    return true;
}

bool AtlasImage::SetSprite(AtlasImage* atlasImage, std::string_view spriteName, bool isNativeSize) {
    if (!atlasImage) return false;
    atlasImage->SetSprite(spriteName, isNativeSize);
    return true;
}

bool AtlasImage::SetSprite(engine::Component* target, std::shared_ptr<const engine::SpriteAtlas> atlas,
                           std::string_view spriteName, bool isNativeSize) {
    // The conditional has the type GameObject*, so even a null target picks the GameObject
    // overload.
    return SetSprite(target ? target->gameObject() : nullptr, std::move(atlas), spriteName, isNativeSize);
}

bool AtlasImage::SetSprite(engine::Component* target, std::string_view spriteName, bool isNativeSize) {
    return SetSprite(target ? target->gameObject() : nullptr, spriteName, isNativeSize);
}

bool AtlasImage::SetSprite(engine::GameObject* target, std::shared_ptr<const engine::SpriteAtlas> atlas,
                           std::string_view spriteName, bool isNativeSize) {
    return SetSprite(target ? target->GetComponent<AtlasImage>() : nullptr, std::move(atlas), spriteName,
                     isNativeSize);
}

bool AtlasImage::SetSprite(engine::GameObject* target, std::string_view spriteName, bool isNativeSize) {
    return SetSprite(target ? target->GetComponent<AtlasImage>() : nullptr, spriteName, isNativeSize);
}

engine::Image* AtlasImage::image() {
    // Only a found image is remembered; after a miss the next call searches again.
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_;
}

engine::RectTransform* AtlasImage::rectTransform() const {
    return image_ ? image_->rectTransform() : nullptr;
}

void AtlasImage::Fields(engine::FieldVisitor& v) {
    // The visitor sees a local copy of the name, which is empty without an atlas.
    std::string atlasName = atlas_ ? atlas_->name() : std::string();
    v.Field("atlas", atlasName);
    v.Field("spriteName", spriteName_);
    // When writing, or when no name was read, the held atlas stays as it is.
    if (!v.reading() || atlasName.empty()) return;
    // The last slash parts folder from asset: "A/B/Common" loads "Common" from "A/B", while plain
    // "Common" loads from "SpriteAtlas".
    size_t slash = atlasName.rfind('/');
    atlas_ = slash == std::string::npos
                 ? AssetLoader::LoadAsset<engine::SpriteAtlas>("SpriteAtlas", atlasName)
                 : AssetLoader::LoadAsset<engine::SpriteAtlas>(std::string_view(atlasName).substr(0, slash),
                                                               std::string_view(atlasName).substr(slash + 1));
}
