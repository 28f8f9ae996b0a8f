#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace engine {

// A texture's named rectangles, as data: the text asset
//   {"texture": "UI/Atlas/Lobby", "sprites": {"Icon": {"rect": [x, y, w, h], "border": [l, b, r, t]}}}
// with rectangles in texture pixels from the lower-left corner. Atlases are shared by asset name.
class SpriteAtlas {
  public:
    // Late binding: asked for an atlas that is not among the content (one that comes with a
    // content pack, say); it may hand one over through the callback, at once or later.
    using AtlasRequested =
        std::function<void(const std::string& name, std::function<void(std::shared_ptr<const SpriteAtlas>)>)>;

    // Told of every atlas handed over by Register.
    using AtlasRegistered = std::function<void(const SpriteAtlas&)>;

    SpriteAtlas(std::string name, std::shared_ptr<const Texture> texture);

    const std::string& name() const { return name_; }
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // The sprite of that name, or null.
    std::shared_ptr<const Sprite> GetSprite(std::string_view spriteName) const;
    void AddSprite(std::string spriteName, Rect rect, std::array<float, 4> border = {0, 0, 0, 0});

    // The atlas of that asset name, loaded once; then the late-binding handler; null (logged) when
    // neither has it. A malformed sprite entry is logged with the atlas and the sprite name and skipped.
    static std::shared_ptr<const SpriteAtlas> Load(std::string_view name);
    static std::shared_ptr<const SpriteAtlas> Parse(std::string name, std::string_view text);
    static void Register(std::shared_ptr<const SpriteAtlas> atlas);
    static void SetAtlasRequested(AtlasRequested handler);
    static void SetAtlasRegistered(AtlasRegistered handler);
    static void ClearCache();

  private:
    std::string name_;
    std::shared_ptr<const Texture> texture_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace engine
