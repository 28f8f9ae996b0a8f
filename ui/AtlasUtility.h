#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace engine {
class Image;
class SpriteAtlas;
}  // namespace engine

namespace Manage::Atlas {

// The atlases this cache serves, by the asset name of each member under "SpriteAtlas".
enum class AtlasType {
    AccountIcon = 0,
    Common = 1,
    InGame = 2,
    LevelUp = 3,
    Lineups = 4,
    Platform = 5,
    PlayerCard = 6,
    Roster = 7,
    WaitingUI = 8,
    Nation = 9,
};

// Sprite atlases loaded once per name and kept for the life of the process; a load that fails is
// not kept, so the next call tries again.
class Utility {
  public:
    static std::shared_ptr<const engine::SpriteAtlas> GetAtlas(AtlasType type);
    static std::shared_ptr<const engine::SpriteAtlas> GetAtlas(std::string_view atlasName);
    // Shows the named sprite of the atlas on the image's AtlasImage, at native size, and returns
    // the image; null, changing nothing, for no image or an image without an AtlasImage.
    static engine::Image* SetSprite(engine::Image* image, AtlasType type, std::string_view name);
    static engine::Image* SetSprite(engine::Image* image, std::string_view atlasName, std::string_view name);

    static inline std::map<std::string, std::shared_ptr<const engine::SpriteAtlas>, std::less<>> dicAtlas;
};

}  // namespace Manage::Atlas

template <>
struct EnumNames<Manage::Atlas::AtlasType> {
    static constexpr std::pair<Manage::Atlas::AtlasType, std::string_view> entries[] = {
        {Manage::Atlas::AtlasType::AccountIcon, "AccountIcon"},
        {Manage::Atlas::AtlasType::Common, "Common"},
        {Manage::Atlas::AtlasType::InGame, "InGame"},
        {Manage::Atlas::AtlasType::LevelUp, "LevelUp"},
        {Manage::Atlas::AtlasType::Lineups, "Lineups"},
        {Manage::Atlas::AtlasType::Platform, "Platform"},
        {Manage::Atlas::AtlasType::PlayerCard, "PlayerCard"},
        {Manage::Atlas::AtlasType::Roster, "Roster"},
        {Manage::Atlas::AtlasType::WaitingUI, "WaitingUI"},
        {Manage::Atlas::AtlasType::Nation, "Nation"},
    };
};
