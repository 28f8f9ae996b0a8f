#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Texture.h"

namespace engine {

// A named rectangle of a texture, as drawn by an image. `atlas` names the atlas it came from
// (empty for a whole texture). Sizes are in texture pixels, which are UI units at scale 1.
struct Sprite {
    std::string name;
    std::string atlas;
    std::shared_ptr<const Texture> texture;
    Rect rect;
    std::array<float, 4> border{0, 0, 0, 0};  // left, bottom, right, top: the nine-slice margins
    Vector2 pivot{0.5f, 0.5f};

    Vector2 size() const { return rect.size(); }
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture> texture) {
        if (!texture) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = texture->name();
        sprite->rect =
            Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        sprite->texture = std::move(texture);
        return sprite;
    }
};

}  // namespace engine
