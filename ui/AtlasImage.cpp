#include "ui/AtlasImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

void AtlasImage::SetSprite(std::shared_ptr<const engine::SpriteAtlas> atlas, std::string_view spriteName,
                           bool isNativeSize) {
    atlas_ = std::move(atlas);
    SetSprite(spriteName, isNativeSize);
}

void AtlasImage::SetSprite(std::string_view spriteName, bool isNativeSize) {
    spriteName_ = std::string(spriteName);
    engine::Image* target = image();
    if (!target) return;
    target->SetSprite(atlas_ ? atlas_->GetSprite(spriteName_) : nullptr);
    if (isNativeSize) target->SetNativeSize();
}

engine::Image* AtlasImage::image() {
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_;
}
