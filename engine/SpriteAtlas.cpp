/*
 * Builds atlases of named sprites from JSON text and shares them by name through a cache that
 * belongs to the current World, beside the two late-binding handlers. Load tries that cache, then
 * the content, then the requested handler, whose callback ends in Register. Parse leaves this
 * cache alone; Load and Register fill it.
 */
#include "engine/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

struct AtlasState {
    std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> cache;
    SpriteAtlas::AtlasRequested requested;
    SpriteAtlas::AtlasRegistered registered;
};
AtlasState& State() { return World::Current().Get<AtlasState>(); }

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<const Texture> texture)
    : name_(std::move(name)), texture_(std::move(texture)) {}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

void SpriteAtlas::AddSprite(std::string spriteName, Rect rect, std::array<float, 4> border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = spriteName;
    sprite->atlas = name_;
    sprite->texture = texture_;
    sprite->rect = rect;
    sprite->border = border;
    // A repeated name replaces the map's entry, while holders of the earlier sprite keep it alive
    // through their own pointers.
    sprites_[std::move(spriteName)] = std::move(sprite);
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Parse(std::string name, std::string_view text) {
    std::string error;
    nlohmann::json j = Json::Parse(text, error);
    if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) {
        Log::Error("[SpriteAtlas] \"{}\": not an atlas (an object with \"sprites\"){}", name,
                   error.empty() ? "" : " (" + error + ")");
        return nullptr;
    }
    std::shared_ptr<const Texture> texture;
    // The texture is optional: without one, or when it fails to load, the atlas is still built and
    // its sprites carry a null texture.
    if (j.contains("texture") && j["texture"].is_string())
        texture = Texture::Load(j["texture"].get<std::string>());
    auto atlas = std::make_shared<SpriteAtlas>(name, texture);
    for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
        float r[4];
        std::array<float, 4> border{0, 0, 0, 0};
        const auto& entry = it.value();
        // "rect" must give four numbers; "border" may be absent, leaving four zeros, but a bad one
        // rejects the entry. The other sprites still load.
        if (!entry.is_object() || !entry.contains("rect") || !Json::Floats(entry["rect"], r, 4) ||
            (entry.contains("border") && !Json::Floats(entry["border"], border.data(), 4))) {
            Log::Error(
                "[SpriteAtlas] \"{}\": sprite \"{}\" needs \"rect\" [x, y, w, h] (and \"border\" [l, b, r, "
                "t])",
                name, it.key());
            continue;
        }
        atlas->AddSprite(it.key(), Rect(r[0], r[1], r[2], r[3]), border);
    }
    return atlas;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    auto& cache = State().cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string key(name);
    if (auto text = Resources::LoadText(name)) {
        auto atlas = Parse(key, *text);
        // A failed parse is not cached and does not reach the handler, so the next Load reads and
        // logs it again.
        if (atlas) cache.emplace(key, atlas);
        return atlas;
    }
    if (State().requested) {
        State().requested(key, [](std::shared_ptr<const SpriteAtlas> atlas) { Register(std::move(atlas)); });
        // Succeeds only if the handler called back before returning, with an atlas of this very
        // name. A later callback serves later Loads; this one logs and returns null.
        if (auto it = cache.find(name); it != cache.end()) return it->second;
    }
    Log::Error("[SpriteAtlas] no atlas \"{}\"", name);
    return nullptr;
}

void SpriteAtlas::Register(std::shared_ptr<const SpriteAtlas> atlas) {
    if (!atlas) return;
    // The handler runs before the atlas is stored, so the cache does not yet hold it during the
    // call.
    if (State().registered) State().registered(*atlas);
    // std::move is only a cast here: the name is read for the key before the assignment empties
    // the pointer.
    State().cache[atlas->name()] = std::move(atlas);
}

void SpriteAtlas::SetAtlasRequested(AtlasRequested handler) { State().requested = std::move(handler); }
void SpriteAtlas::SetAtlasRegistered(AtlasRegistered handler) { State().registered = std::move(handler); }
void SpriteAtlas::ClearCache() { State().cache.clear(); }

}  // namespace engine
