/*
 * Serves text textures from a map and renders a missing one on demand.
 */
#include "match/presentation/RenderTextureManager.h"

#include "engine/RenderTexture.h"
#include "engine/ui/TextGenerator.h"

namespace {

constexpr size_t kLongText = 7;
constexpr float kLongTextScale = 0.8f;

}  // namespace

std::shared_ptr<engine::RenderTexture> RenderTextureManager::GetTexture(std::string_view text) {
    if (auto it = table.find(text); it != table.end()) return it->second;
    AddRenderTexture(text, {});
    // A failed build stores nothing, so this second search can miss too, and the next request
    // tries again.
    auto it = table.find(text);
    return it != table.end() ? it->second : nullptr;
}

void RenderTextureManager::AddRenderTexture(std::string_view text, std::string_view font) {
    // Counts decoded characters, not bytes: 6 three-byte characters take 18 bytes and keep full
    // scale.
    const float scale = engine::TextGenerator::DecodeUtf8(text).size() >= kLongText ? kLongTextScale : 1.0f;
    // The key is the text alone, so adding it again in another font replaces the entry.
    if (std::shared_ptr<engine::RenderTexture> texture = Build(text, scale, font))
        table.insert_or_assign(std::string(text), std::move(texture));
}
