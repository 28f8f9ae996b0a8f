#include "foundation/AssetLoader.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/templates/Template.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Texture.h"

namespace {

// How each asset type is read and remembered.
template <typename T>
struct Source;

template <>
struct Source<TextAsset> {
    using Kept = std::shared_ptr<const TextAsset>;
    static Kept Load(const std::string& full) {
        std::optional<std::string> text = engine::Resources::LoadText(full);
        return text ? std::make_shared<const TextAsset>(TextAsset{full, std::move(*text)}) : nullptr;
    }
    static Kept Get(const Kept& kept) { return kept; }
};

template <>
struct Source<engine::GameObject> {
    using Kept = engine::Handle<engine::GameObject>;
    static Kept Load(const std::string& full) { return engine::Template::LoadObject(full); }
    static engine::GameObject* Get(const Kept& kept) { return kept.get(); }
};

template <>
struct Source<engine::Texture> {
    using Kept = std::shared_ptr<const engine::Texture>;
    static Kept Load(const std::string& full) { return engine::Texture::Load(full); }
    static Kept Get(const Kept& kept) { return kept; }
};

template <>
struct Source<engine::SpriteAtlas> {
    using Kept = std::shared_ptr<const engine::SpriteAtlas>;
    static Kept Load(const std::string& full) { return engine::SpriteAtlas::Load(full); }
    static Kept Get(const Kept& kept) { return kept; }
};

template <>
struct Source<engine::AnimationClip> {
    using Kept = std::shared_ptr<const engine::AnimationClip>;
    static Kept Load(const std::string& full) {
        return engine::Resources::Exists(full) ? engine::AnimationClip::Load(full) : nullptr;
    }
    static Kept Get(const Kept& kept) { return kept; }
};

template <>
struct Source<engine::AnimatorController> {
    using Kept = std::shared_ptr<const engine::AnimatorController>;
    static Kept Load(const std::string& full) {
        return engine::Resources::Exists(full) ? engine::AnimatorController::Load(full) : nullptr;
    }
    static Kept Get(const Kept& kept) { return kept; }
};

template <>
struct Source<engine::Material> {
    using Kept = std::shared_ptr<engine::Material>;
    static Kept Load(const std::string& full) { return engine::Material::Load(full); }
    static Kept Get(const Kept& kept) { return kept; }
};

}  // namespace

std::map<std::string, std::any, std::less<>>& AssetLoader::loaded() {
    static thread_local std::map<std::string, std::any, std::less<>> cache;
    return cache;
}

std::string AssetLoader::CacheKey(std::string_view fullPath) {
    std::string key(fullPath);
    for (char& c : key) c = c == '/' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

template <typename T>
AssetLoader::Ref<T> AssetLoader::LoadAsset(std::string_view path, std::string_view name) {
    using Kept = typename Source<T>::Kept;
    std::string full = fmt::format("{0}/{1}", path, name);
    std::string key = CacheKey(full);
    if (auto it = loaded().find(key); it != loaded().end()) {
        const Kept* kept = std::any_cast<Kept>(&it->second);
        if (!kept) return nullptr;
        if (auto live = Source<T>::Get(*kept)) return live;
        // A template object whose world was reset is read again.
        loaded().erase(it);
    }
    Kept found = Source<T>::Load(full);
    if (!found) return nullptr;
    loaded().emplace(std::move(key), found);
    return Source<T>::Get(found);
}

template AssetLoader::Ref<TextAsset> AssetLoader::LoadAsset<TextAsset>(std::string_view, std::string_view);
template AssetLoader::Ref<engine::GameObject> AssetLoader::LoadAsset<engine::GameObject>(std::string_view,
                                                                                         std::string_view);
template AssetLoader::Ref<engine::Texture> AssetLoader::LoadAsset<engine::Texture>(std::string_view,
                                                                                   std::string_view);
template AssetLoader::Ref<engine::Material> AssetLoader::LoadAsset<engine::Material>(std::string_view,
                                                                                     std::string_view);
template AssetLoader::Ref<engine::SpriteAtlas> AssetLoader::LoadAsset<engine::SpriteAtlas>(std::string_view,
                                                                                           std::string_view);

template AssetLoader::Ref<engine::AnimationClip> AssetLoader::LoadAsset<engine::AnimationClip>(
    std::string_view, std::string_view);
template AssetLoader::Ref<engine::AnimatorController> AssetLoader::LoadAsset<engine::AnimatorController>(
    std::string_view, std::string_view);

void AssetLoader::UnLoadResc() { loaded().clear(); }
