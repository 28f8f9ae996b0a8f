/*
 * Finds typed assets by path, looking first in the cache of loaded objects, then, in patch mode,
 * in the registered bundle of the asset's folder, then in the built-in content. The loading
 * templates hold the search order, while a Source specialisation per type knows how to read,
 * remember and hand out that type. The cache and the bundle registry are per thread, so what one
 * thread loads or registers is not seen by another. Bundles must be registered before the assets
 * in them are asked for, as a cached object is answered first.
 */
#include "foundation/AssetLoader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/templates/Template.h"
#include "foundation/ABLoad.h"
#include "foundation/ABRescLoad.h"
#include "foundation/ABUtil.h"
#include "foundation/AsyncAssetData.h"

namespace {

using Entry = engine::AssetBundle::Entry;

bool IsPng(const Entry& entry) { return entry.fileName.ends_with(".png"); }

void LogProblems(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) engine::Log::Error("[AssetLoader] {0}", problem);
}

// Objects made from bundled templates wait under this inactive holder, so they never wake.
engine::Transform* BundleTemplates() {
    // A handle tests false once its object is destroyed, so the next call builds a new holder.
    static thread_local engine::Handle<engine::GameObject> holder;
    if (!holder) {
        holder = engine::GameObject::Create("[BundleTemplates]");
        holder->SetActive(false);
        engine::GameObject::DontDestroyOnLoad(holder.get());
    }
    return holder->transform();
}

// How each asset type is read from the built-in content and from a bundle's file, and remembered.
template <typename T>
struct Source;

// The specialisations share one shape: Kept is the exact type put into the cache's std::any, Load
// and FromBundle produce it, and Get turns it into what callers receive.
template <>
struct Source<TextAsset> {
    using Kept = std::shared_ptr<const TextAsset>;
    static Kept Load(const std::string& full) {
        std::optional<std::string> text = engine::Resources::LoadText(full);
        return text ? std::make_shared<const TextAsset>(TextAsset{full, std::move(*text)}) : nullptr;
    }
    static Kept FromBundle(engine::AssetBundle&, const std::string& full, const Entry& entry) {
        return std::make_shared<const TextAsset>(TextAsset{full, entry.bytes});
    }
    static Kept Get(const Kept& kept) { return kept; }
};

// The cache keeps only a handle here, as the object belongs to the world or its bundle; Get can
// therefore give null for an entry that once held an object.
template <>
struct Source<engine::GameObject> {
    using Kept = engine::Handle<engine::GameObject>;
    static Kept Load(const std::string& full) { return engine::Template::LoadObject(full); }
    static Kept FromBundle(engine::AssetBundle& bundle, const std::string& full, const Entry& entry) {
        std::shared_ptr<const engine::Template> parsed = engine::Template::Parse(full, entry.bytes);
        if (!parsed) return {};
        engine::GameObject* object = parsed->Instantiate(BundleTemplates());
        // Ties the object to the bundle, so that unloading the bundle with its objects takes this
        // one too.
        bundle.Keep(object);
        return object;
    }
    static engine::GameObject* Get(const Kept& kept) { return kept.get(); }
};

template <>
struct Source<engine::Texture> {
    using Kept = std::shared_ptr<const engine::Texture>;
    static Kept Load(const std::string& full) { return engine::Texture::Load(full); }
    static Kept FromBundle(engine::AssetBundle&, const std::string& full, const Entry& entry) {
        return engine::Texture::FromBytes(full, entry.bytes, IsPng(entry));
    }
    static Kept Get(const Kept& kept) { return kept; }
};

template <>
struct Source<engine::SpriteAtlas> {
    using Kept = std::shared_ptr<const engine::SpriteAtlas>;
    static Kept Load(const std::string& full) { return engine::SpriteAtlas::Load(full); }
    static Kept FromBundle(engine::AssetBundle&, const std::string& full, const Entry& entry) {
        return engine::SpriteAtlas::Parse(full, entry.bytes);
    }
    static Kept Get(const Kept& kept) { return kept; }
};

template <>
struct Source<engine::AnimationClip> {
    using Kept = std::shared_ptr<const engine::AnimationClip>;
    static Kept Load(const std::string& full) {
        return engine::Resources::Exists(full) ? engine::AnimationClip::Load(full) : nullptr;
    }
    static Kept FromBundle(engine::AssetBundle&, const std::string& full, const Entry& entry) {
        std::string error;
        nlohmann::json record = engine::Json::Parse(entry.bytes, error);
        std::vector<std::string> problems;
        Kept clip = engine::AnimationClip::FromJson(full, record, problems);
        LogProblems(problems);
        return clip;
    }
    static Kept Get(const Kept& kept) { return kept; }
};

template <>
struct Source<engine::AnimatorController> {
    using Kept = std::shared_ptr<const engine::AnimatorController>;
    static Kept Load(const std::string& full) {
        return engine::Resources::Exists(full) ? engine::AnimatorController::Load(full) : nullptr;
    }
    static Kept FromBundle(engine::AssetBundle&, const std::string& full, const Entry& entry) {
        std::vector<std::string> problems;
        Kept controller = engine::AnimatorController::Parse(full, entry.bytes, problems);
        LogProblems(problems);
        return controller;
    }
    static Kept Get(const Kept& kept) { return kept; }
};

// Kept is not const here, unlike the other shared_ptr kinds: a change made to a cached material
// shows for everyone holding it.
template <>
struct Source<engine::Material> {
    using Kept = std::shared_ptr<engine::Material>;
    static Kept Load(const std::string& full) { return engine::Material::Load(full); }
    static Kept FromBundle(engine::AssetBundle&, const std::string& full, const Entry& entry) {
        return engine::Material::Parse(full, entry.bytes);
    }
    static Kept Get(const Kept& kept) { return kept; }
};

// The file behind an asset of a bundle; a texture takes its picture before a description.
template <typename T>
const Entry* FindEntry(const engine::AssetBundle& bundle, std::string_view assetName) {
    // For "Body" this tries "Body.png" first and asks for the plain asset name only when there is
    // no such file.
    if constexpr (std::is_same_v<T, engine::Texture>)
        if (const Entry* png = bundle.FindFile(fmt::format("{0}.png", assetName))) return png;
    return bundle.FindAsset(assetName);
}

std::string StemOf(const std::string& fileName) {
    size_t dot = fileName.rfind('.');
    // "Hero.tex.json" gives "Hero.tex"; a name whose only dot comes first, such as ".keep", stays
    // whole.
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

}  // namespace

// With no callback set this is false, and bundles are ignored.
bool AssetLoader::Patching() { return isPatchMode && isPatchMode(); }

namespace {
// Kept apart from bundles() so that a lookup or Destroy can see that no registry exists without
// creating one.
engine::Handle<ABLoad>& Registry() {
    static thread_local engine::Handle<ABLoad> registry;
    return registry;
}
}  // namespace

ABLoad& AssetLoader::bundles() {
    engine::Handle<ABLoad>& registry = Registry();
    if (!registry) {
        engine::GameObject* holder = engine::GameObject::Create("[Bundle]");
        engine::GameObject::DontDestroyOnLoad(holder);
        registry = holder->AddComponent<ABLoad>();
    }
    return *registry;
}

ABRescLoad& AssetLoader::resc() {
    static thread_local ABRescLoad cache;
    return cache;
}

// "UI/Common" and "PlayerSmallCard" become "UI/Common/PlayerSmallCard": cache key
// ui_common_playersmallcard, bundle key ui_common, asset name "PlayerSmallCard".
template <typename T>
AssetLoader::Ref<T> AssetLoader::LoadAsset(std::string_view path, std::string_view name) {
    using Kept = typename Source<T>::Kept;
    std::string full = fmt::format("{0}/{1}", path, name);
    if (const std::any* remembered = resc().FindResc(full)) {
        // The cast needs the exact Kept type, so a path cached as one asset type answers null when
        // asked for as another.
        const Kept* kept = std::any_cast<Kept>(remembered);
        if (!kept) return nullptr;
        // A dead entry has to be removed before reloading, because AddResc keeps a key's first
        // object and would refuse the new one.
        if (auto live = Source<T>::Get(*kept)) return live;
        // A template object whose world was reset, or whose bundle was unloaded, is read again.
        resc().Remove(full);
    }
    if (Patching()) {
        if (const ABBundle* bundle = FindBundle(full); bundle && bundle->get()) {
            std::string assetName = ABUtil::MakeAssetName(full).value_or(std::string());
            if (const Entry* entry = FindEntry<T>(*bundle->get(), assetName)) {
                if (Kept found = Source<T>::FromBundle(*bundle->get(), full, *entry)) {
                    resc().AddResc(full, found);
                    return Source<T>::Get(found);
                }
            }
            // Reached when the bundle lacks the asset or its bytes give no object; the built-in
            // content is then tried.
            engine::Log::Debug("LoadAsset from Bundle Error path:{0} asset:{1}", full, assetName);
        }
    }
    Kept found = Source<T>::Load(full);
    // Failures are not cached, so the next call searches again.
    if (!found) return nullptr;
    resc().AddResc(full, found);
    return Source<T>::Get(found);
}

// Neither reads nor fills the cache: each call builds its objects anew, and for bundled game
// objects that means further copies under the holder.
template <typename T>
std::vector<AssetLoader::Ref<T>> AssetLoader::LoadAllAssets(std::string_view path) {
    std::vector<Ref<T>> found;
    std::string folder(path);
    if (Patching()) {
        // The key maker drops the last path part, so "/all" stands in for an asset name:
        // "Texture/SlotEvent/all" gives texture_slotevent, where the bare folder would give
        // texture.
        if (const ABBundle* bundle = FindBundle(folder + "/all")) {
            if (!bundle->get()) return found;
            std::set<std::string> stems;
            for (const Entry& entry : bundle->get()->entries()) {
                std::string stem = StemOf(entry.fileName);
                const Entry* chosen = FindEntry<T>(*bundle->get(), stem);
                // With "Body.png" and "Body.json" in a bundle, both have the stem "Body", but for
                // a texture only the png is the chosen entry. Comparing addresses skips the other,
                // and the set stops a repeated stem.
                if (chosen != &entry || !stems.insert(stem).second) continue;
                if (auto object = Source<T>::FromBundle(*bundle->get(), folder + "/" + stem, entry))
                    found.push_back(Source<T>::Get(object));
            }
            return found;
        }
    }
    if (!engine::Resources::IsAssetName(folder)) return found;
    // Given an error code, opening a missing folder yields an end iterator instead of throwing, so
    // the result is empty.
    std::error_code ec;
    // Sorted and unique: files sharing a stem load once, and the result does not depend on the
    // directory's order.
    std::set<std::string> stems;
    for (const auto& file :
         std::filesystem::directory_iterator(engine::Resources::contentRoot() / folder, ec))
        if (file.is_regular_file(ec)) stems.insert(StemOf(file.path().filename().string()));
    for (const std::string& stem : stems)
        if (auto object = Source<T>::Load(folder + "/" + stem)) found.push_back(Source<T>::Get(object));
    return found;
}

// The asset is taken by value so that the coroutine's own reference keeps it alive across the
// wait.
template <typename T>
engine::Routine AssetLoader::LoadAsyncAsset(std::shared_ptr<AsyncAssetData> asset,
                                            std::function<void(AsyncAssetData&)> onResult) {
    using Kept = typename Source<T>::Kept;
    const std::string full = fmt::format("{0}/{1}", asset->assetPath, asset->assetName);
    const std::any* remembered = resc().FindResc(full);
    const Kept* kept = remembered ? std::any_cast<Kept>(remembered) : nullptr;
    Ref<T> cached = kept ? Source<T>::Get(*kept) : nullptr;
    // As in LoadAsset: a template object whose world was reset is read again, not answered as
    // missing.
    if (kept && !cached) {
        resc().Remove(full);
        // The removal freed what this pointed to; null also sends control to the loading branch.
        remembered = nullptr;
    }
    if (remembered) {
        // The cache may change during this wait, so only the copy in cached is used afterwards,
        // not remembered.
        co_await engine::NextFrame{};
        asset->assetData = cached;
    } else {
        Kept found{};
        const ABBundle* bundle = Patching() ? FindBundle(full) : nullptr;
        // Unlike LoadAsset, a usable bundle is the only source tried: an asset it lacks ends as
        // null without a look at the built-in content.
        if (bundle && bundle->get()) {
            std::string assetName = ABUtil::MakeAssetName(full).value_or(std::string());
            if (const Entry* entry = FindEntry<T>(*bundle->get(), assetName))
                found = Source<T>::FromBundle(*bundle->get(), full, *entry);
        } else {
            found = Source<T>::Load(full);
        }
        engine::Log::Debug("[Async LoadAsset] Complete {0}", asset->assetName);
        if (Source<T>::Get(found)) resc().AddResc(full, found);
        asset->assetData = Source<T>::Get(found);
    }
    // Runs after a failed load too, so the callback must expect null assetData.
    if (onResult) onResult(*asset);
}

void AssetLoader::LoadBundls(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle) {
    bundles().LoadBundle(name, std::move(bundle));
}

const ABBundle* AssetLoader::FindBundle(std::string_view path) {
    ABLoad* registry = Registry().get();
    return registry ? registry->FindBundle(path) : nullptr;
}

// A registered bundle for the folder is enough to answer false, whether or not it holds this
// asset.
bool AssetLoader::ReadsBuiltIn(std::string_view full) {
    return !resc().FindResc(full) && !(Patching() && FindBundle(full));
}

// Bundles stay registered, so later loads can read from them again.
void AssetLoader::UnLoadResc() { resc().Destroy(); }

void AssetLoader::Destroy() {
    resc().Destroy();
    if (ABLoad* registry = Registry().get()) {
        // Empties the registry first, so the Destroy run again by its OnDestroy finds nothing left
        // to unload.
        registry->Destroy();
        engine::GameObject::DestroyImmediate(registry->gameObject());
    }
    Registry() = {};
}

// The template bodies live in this source file, so other files can link only the types listed
// below; a new type needs a Source specialisation and a line here.
#define BASEBALL_ASSET_TYPE(T)                                                                  \
    template AssetLoader::Ref<T> AssetLoader::LoadAsset<T>(std::string_view, std::string_view); \
    template std::vector<AssetLoader::Ref<T>> AssetLoader::LoadAllAssets<T>(std::string_view);  \
    template engine::Routine AssetLoader::LoadAsyncAsset<T>(std::shared_ptr<AsyncAssetData>,    \
                                                            std::function<void(AsyncAssetData&)>);
BASEBALL_ASSET_TYPE(TextAsset)
BASEBALL_ASSET_TYPE(engine::GameObject)
BASEBALL_ASSET_TYPE(engine::Texture)
BASEBALL_ASSET_TYPE(engine::Material)
BASEBALL_ASSET_TYPE(engine::SpriteAtlas)
BASEBALL_ASSET_TYPE(engine::AnimationClip)
BASEBALL_ASSET_TYPE(engine::AnimatorController)
#undef BASEBALL_ASSET_TYPE
