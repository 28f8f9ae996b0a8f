/*
 * Finds atlases by name through a shared map and puts their sprites on images. The AtlasType
 * overloads turn the member into its name and join the string versions, so both share one cache
 * entry.
 */
#include "ui/AtlasUtility.h"

#include "engine/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "foundation/EnumName.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"

namespace Manage::Atlas {

std::shared_ptr<const engine::SpriteAtlas> Utility::GetAtlas(AtlasType type) {
    return GetAtlas(EnumToName(type));
}

std::shared_ptr<const engine::SpriteAtlas> Utility::GetAtlas(std::string_view atlasName) {
    if (auto found = dicAtlas.find(atlasName); found != dicAtlas.end()) return found->second;
    auto atlas = Manage::Utility::GetSpriteAtlas(atlasName);
    if (atlas) dicAtlas.emplace(std::string(atlasName), atlas);
    return atlas;
}

engine::Image* Utility::SetSprite(engine::Image* image, AtlasType type, std::string_view name) {
    return SetSprite(image, EnumToName(type), name);
}

engine::Image* Utility::SetSprite(engine::Image* image, std::string_view atlasName, std::string_view name) {
    AtlasImage* aImage = image ? image->GetComponent<AtlasImage>() : nullptr;
    // Checked before GetAtlas, so an image without an AtlasImage never causes an atlas load.
    if (!aImage) return nullptr;
    UIUtil::SetImage(aImage, GetAtlas(atlasName), name, true);
    return image;
}

}  // namespace Manage::Atlas
