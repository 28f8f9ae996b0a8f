#pragma once
#include <memory>
#include <string_view>
#include <utility>

enum class E_PLAYER_POSITION;
template <typename E>
struct EnumNames;

namespace engine {
class AnimatorController;
class GameObject;
class Material;
class Texture;
}  // namespace engine

// The lookups into the match's named caches. The characters and their projectors find here what
// the match's ResourceCacheManager, which sits above them, filled before play.
class ResourceCache {
  public:
    enum class res_animator {
        offense = 0,
        defense = 1,
        overweightOffense = 2,
        overweightDefense = 3,
        total = 4
    };

    static engine::GameObject* FindModel(std::string_view name);
    // A live copy of the cached model, or null when none is cached.
    static engine::GameObject* CopyModel(std::string_view name);
    static std::shared_ptr<engine::Material> FindMaterial(std::string_view name);
    static std::shared_ptr<const engine::Texture> FindTexture(std::string_view name);
    // The cached special-motion set (a template object carrying its clip list), by its key: the
    // costume's character folder and set name, as every costume names the same few sets.
    static engine::GameObject* FindSpecialMotion(std::string_view name);
    // Offence for the batter and runners, none for the base coaches, defence for everyone else.
    static std::shared_ptr<const engine::AnimatorController> FindSrcAnimator(E_PLAYER_POSITION role);
    // The same choice by body type: 1 to 3 the plain controllers, 4 and 104 the overweight ones,
    // any other none.
    static std::shared_ptr<const engine::AnimatorController> FindSrcAnimator(int bodyType,
                                                                             E_PLAYER_POSITION role);

  protected:
    static std::shared_ptr<const engine::AnimatorController> FindAnimator(res_animator key);
};

template <>
struct EnumNames<ResourceCache::res_animator> {
    using T = ResourceCache::res_animator;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::offense, "offense"},
                                                                 {T::defense, "defense"},
                                                                 {T::overweightOffense, "overweightOffense"},
                                                                 {T::overweightDefense, "overweightDefense"},
                                                                 {T::total, "total"}};
};
