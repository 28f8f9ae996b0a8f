#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An image by asset name: its size and, when it came from a PNG file, its pixels (RGBA, 8 bits per
// channel, top row first), which only the screen renderer reads. A texture asset is the file
// "<name>.png" under the content folder, or a text asset {"width": w, "height": h} that gives
// the size alone (tests, content drawn elsewhere).
class Texture {
  public:
    Texture(std::string name, int width, int height, std::vector<uint8_t> pixels = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Unique to this texture for the process's life, never reused: what a GPU copy is keyed by.
    std::uint64_t serial() const { return serial_; }
    // Counts the pictures it has held, so a copy of it knows when it is stale.
    std::uint64_t version() const { return version_; }
    // A cube of six faces (a sky or a reflection) rather than a flat picture.
    bool isCubemap() const { return cubemap_; }
    void SetCubemap(bool cubemap) { cubemap_ = cubemap; }

    // The texture of that asset name, loaded once and shared; null (logged) when there is none or
    // it cannot be read.
    static std::shared_ptr<const Texture> Load(std::string_view name);
    // A texture from a file's bytes (a PNG, or the text description), not cached; null (logged)
    // when they cannot be read.
    static std::shared_ptr<const Texture> FromBytes(std::string name, std::string_view bytes, bool isPng);
    // Makes a texture made at run time findable by name.
    static void Register(std::shared_ptr<const Texture> texture);
    static void ClearCache();

  protected:
    // For textures drawn at run time: the whole picture, width × height RGBA.
    void SetPixelData(std::vector<uint8_t> pixels) {
        pixels_ = std::move(pixels);
        ++version_;
    }

  private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    bool cubemap_ = false;
    std::uint64_t serial_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
