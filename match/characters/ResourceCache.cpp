/*
 * Finds models, materials, textures and animators by name in the shared Resource tables, and picks
 * a player's animator from his role and body type. Nothing is loaded here, so the tables have to
 * be filled beforehand. The role is first sorted into coach, offence or defence, then mapped to a
 * res_animator key whose name is the cache key.
 */
#include "match/characters/ResourceCache.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Texture.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/EnumNames.h"
#include "startup/Resource.h"
#include "tables/E_PLAYER_POSITION.h"

namespace {

using Zelt::Models::Resource;
using A = ResourceCache::res_animator;

// A range test, so the batter and runner positions must stay consecutive in the enum.
bool IsOffense(E_PLAYER_POSITION role) {
    return role >= E_PLAYER_POSITION::ePP_BATTER && role <= E_PLAYER_POSITION::ePP_RUNNER_3B;
}

bool IsCoach(E_PLAYER_POSITION role) {
    return role == E_PLAYER_POSITION::ePP_COACH_1B || role == E_PLAYER_POSITION::ePP_COACH_3B;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ResourceCache::FindAnimator(res_animator key) {
    // The enumerator's text is the lookup name, so a controller has to be cached as
    // "overweightOffense", for example.
    return Resource::AnimationTable().Find<engine::AnimatorController>(EnumToName(key));
}

std::shared_ptr<engine::Material> ResourceCache::FindMaterial(std::string_view name) {
    return Resource::MaterialTable().Find<engine::Material>(name);
}

std::shared_ptr<const engine::Texture> ResourceCache::FindTexture(std::string_view name) {
    return Resource::TextureTable().Find<engine::Texture>(name);
}

engine::GameObject* ResourceCache::FindModel(std::string_view name) {
    return Resource::ModelTable().Find<engine::GameObject>(name);
}

engine::GameObject* ResourceCache::CopyModel(std::string_view name) {
    Resource::CacheTable& models = Resource::ModelTable();
    return models.ContainsKey(name) ? models.Clone(name) : nullptr;
}

engine::GameObject* ResourceCache::FindSpecialMotion(std::string_view name) {
    return Resource::AnimationTable().Find<engine::GameObject>(name);
}

std::shared_ptr<const engine::AnimatorController> ResourceCache::FindSrcAnimator(E_PLAYER_POSITION role) {
    // Coaches go first; they are not offence and would otherwise receive the defence controller.
    if (IsCoach(role)) return nullptr;
    return FindAnimator(IsOffense(role) ? A::offense : A::defense);
}

std::shared_ptr<const engine::AnimatorController> ResourceCache::FindSrcAnimator(int bodyType,
                                                                                 E_PLAYER_POSITION role) {
    if (IsCoach(role)) return nullptr;
    const bool offense = IsOffense(role);
    if (bodyType >= 1 && bodyType <= 3) return FindAnimator(offense ? A::offense : A::defense);
    // A batter of body type 104 gets overweightOffense; body type 5 falls through to null.
    if (bodyType == 4 || bodyType == 104)
        return FindAnimator(offense ? A::overweightOffense : A::overweightDefense);
    return nullptr;
}
