#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace engine {

// A texture a camera draws into (Camera::Render). It has no pixels until first drawn; a raw image
// showing it shows what was drawn last. An asset of this kind gives only the size (a texture
// description, as Texture reads it) and is shared by all who load it, so whatever draws into it
// draws for all of them; a copy of the same size is a new texture of its own.
class RenderTexture : public Texture {
  public:
    RenderTexture(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

    // The render texture of that asset name, loaded once and shared; null (logged) when there is
    // no texture of that name.
    static std::shared_ptr<RenderTexture> Load(std::string_view name);

    // Replaces the picture; `rgba` must hold width × height pixels.
    void SetPixels(std::vector<uint8_t> rgba);

    // The render target made active last, while it lives; null when none is.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(const std::shared_ptr<RenderTexture>& texture);
};

}  // namespace engine
