/*
 * Loads textures from PNG files or JSON size descriptions and shares them by name through a cache
 * in the current World. Load picks the source and caches the result; FromBytes uses the same
 * readers but does not cache. Both PNG routes meet in ReadPngWith, which checks the declared size
 * before allocating pixels.
 */
#include "engine/Texture.h"

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/LibPng.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

// Bounds checked on the header, before any pixel memory is taken: a few bytes of PNG may declare
// gigabytes of image.
constexpr std::uint32_t kMaxSide = 8192;
// Tighter than the side limit for large squares: 8192 x 2048 just fits, 8192 x 4096 does not.
constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;

struct TextureCache {
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> cache;
};
std::map<std::string, std::shared_ptr<const Texture>, std::less<>>& Cache() {
    return World::Current().Get<TextureCache>().cache;
}

// `begin` opens the image: from a file or from memory.
template <typename Begin>
std::shared_ptr<const Texture> ReadPngWith(const std::string& name, Begin begin) {
    // Checked before any libpng function is called through Png(), as an error here means the
    // library cannot be used.
    if (const std::string& error = Png().error; !error.empty()) {
        Log::Error("[Texture] \"{}\": unreadable PNG ({})", name, error);
        return nullptr;
    }
    // libpng's simplified read expects a zeroed struct with its version set before the image is
    // opened.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!begin(image)) {
        Log::Error("[Texture] \"{}\": unreadable PNG ({})", name, image.message);
        return nullptr;
    }
    if (image.width > kMaxSide || image.height > kMaxSide ||
        std::uint64_t{image.width} * image.height > kMaxPixels) {
        Log::Error("[Texture] \"{}\": {} x {} pixels is larger than a texture may be ({} a side, {} in all)",
                   name, image.width, image.height, kMaxSide, kMaxPixels);
        // The image was opened but will not be read to its end, so the state libpng holds for it
        // must be freed here.
        Png().png_image_free(&image);
        return nullptr;
    }
    // The format must be set before PNG_IMAGE_SIZE, which depends on it. At four bytes a pixel the
    // largest buffer is 4096 x 4096 x 4 = 67,108,864 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!Png().png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Log::Error("[Texture] \"{}\": unreadable PNG ({})", name, image.message);
        Png().png_image_free(&image);
        return nullptr;
    }
    return std::make_shared<const Texture>(name, static_cast<int>(image.width),
                                           static_cast<int>(image.height), std::move(pixels));
}

std::shared_ptr<const Texture> ReadPng(const std::string& name, const std::filesystem::path& file) {
    return ReadPngWith(name, [&](png_image& image) {
        return Png().png_image_begin_read_from_file(&image, file.string().c_str()) != 0;
    });
}

// Gives a texture with a size and no pixels, so hasPixels() is false. Text that does not parse
// leaves both sides empty and fails the same check as a missing side.
std::shared_ptr<const Texture> ReadDescription(const std::string& name, const std::string& text) {
    std::string error;
    nlohmann::json j = Json::Parse(text, error);
    std::optional<int> width = j.is_object() && j.contains("width") ? Json::Int(j["width"]) : std::nullopt;
    std::optional<int> height = j.is_object() && j.contains("height") ? Json::Int(j["height"]) : std::nullopt;
    auto fits = [](std::optional<int> side) {
        return side && *side >= 0 && *side <= static_cast<int>(kMaxSide);
    };
    if (!fits(width) || !fits(height)) {
        Log::Error(
            "[Texture] \"{}\": a texture description needs integer \"width\" and \"height\" from 0 to {}",
            name, kMaxSide);
        return nullptr;
    }
    return std::make_shared<const Texture>(name, *width, *height);
}

}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> pixels)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {
    // Atomic, so textures made on different threads get different serials. The first is 1, which
    // leaves 0 unused.
    static std::atomic<std::uint64_t> serials{0};
    serial_ = ++serials;
}

std::shared_ptr<const Texture> Texture::Load(std::string_view name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    std::string key(name);
    std::shared_ptr<const Texture> texture;
    // The name is checked before it becomes part of a file path; a name that fails goes straight
    // to the error below.
    if (Resources::IsAssetName(name)) {
        std::filesystem::path png = Resources::contentRoot() / (key + ".png");
        std::error_code ec;
        // With an error code, a failed file query counts as "no file" instead of throwing. An
        // existing PNG wins: if it is unreadable, the description is not tried.
        if (std::filesystem::is_regular_file(png, ec))
            texture = ReadPng(key, png);
        else if (auto text = Resources::LoadText(name))
            texture = ReadDescription(key, *text);
    }
    // Failures are not cached, so a later Load tries again. A damaged file logs its reason first
    // and then this line.
    if (!texture) {
        Log::Error("[Texture] no texture \"{}\"", name);
        return nullptr;
    }
    Cache().emplace(key, texture);
    return texture;
}

// The bytes need to last only for this call, since the pixels are decoded into the texture's own
// buffer.
std::shared_ptr<const Texture> Texture::FromBytes(std::string name, std::string_view bytes, bool isPng) {
    std::shared_ptr<const Texture> texture =
        isPng ? ReadPngWith(name,
                            [&](png_image& image) {
                                return Png().png_image_begin_read_from_memory(&image, bytes.data(),
                                                                              bytes.size()) != 0;
                            })
              : ReadDescription(name, std::string(bytes));
    if (!texture) Log::Error("[Texture] \"{}\" cannot be read", name);
    return texture;
}

void Texture::Register(std::shared_ptr<const Texture> texture) {
    // Replaces a texture of the same name for later Loads; those who hold the old one keep it.
    // Null is ignored.
    if (texture) Cache()[texture->name()] = std::move(texture);
}

void Texture::ClearCache() { Cache().clear(); }

}  // namespace engine
