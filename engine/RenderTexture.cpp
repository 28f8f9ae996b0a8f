/*
 * Hands out shared render textures by asset name and tracks the active target, both per world.
 * Load takes only the dimensions from the Texture of that name, and SetPixels supplies the picture
 * later.
 */
#include "engine/RenderTexture.h"

#include <map>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

struct RenderTextures {
    std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>> cache;
    // Weak, so being the active target does not keep a texture alive; the cache above does hold
    // its textures.
    std::weak_ptr<RenderTexture> active;
};

RenderTextures& State() { return World::Current().Get<RenderTextures>(); }

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Load(std::string_view name) {
    auto& cache = State().cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const Texture> size = Texture::Load(name);
    if (!size) return nullptr;
    auto texture = std::make_shared<RenderTexture>(std::string(name), size->width(), size->height());
    // Reached only on success: a name that failed is looked up again at the next Load.
    cache.emplace(std::string(name), texture);
    return texture;
}

void RenderTexture::SetPixels(std::vector<uint8_t> rgba) {
    // Four bytes a pixel, so 2 x 2 needs 16. Any other size is logged and leaves the earlier
    // picture in place.
    if (rgba.size() != static_cast<size_t>(width()) * static_cast<size_t>(height()) * 4) {
        Log::Error("[RenderTexture] \"{}\": {} bytes drawn into a {} x {} texture", name(), rgba.size(),
                   width(), height());
        return;
    }
    SetPixelData(std::move(rgba));
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return State().active.lock(); }

void RenderTexture::SetActive(const std::shared_ptr<RenderTexture>& texture) { State().active = texture; }

}  // namespace engine
