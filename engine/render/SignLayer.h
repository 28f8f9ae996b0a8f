#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlProgram.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

namespace engine::render {

// The texts standing in the scene (the signs over the players), each its line painted by the UI's
// text renderer on a see-through plate and drawn as a quad facing the camera, centred on its
// object: as tall as its character size and scale make it, and never shorter on the screen than a
// small line of the UI, so a far sign still reads (growing away from its parent with it). Hidden by
// what stands before it, hiding nothing.
class SignLayer {
  public:
    using Matrix = std::array<float, 16>;  // column-major, as GL takes it

    // False (logged) when its program cannot be built in the current context.
    bool Build();
    // The signs the camera culls in, before it, seen through its view and projection; true when
    // any was drawn.
    bool Draw(const std::vector<const TextMesh*>& signs, const Camera& camera, const Matrix& view,
              const Matrix& projection);

    // The pixels of the font a sign is painted at, and the units that font stands tall at character
    // size 1 and scale 1.
    static constexpr int kFontPixels = 32;
    static constexpr float kFontPerCharacterSize = 2.0f;
    // The least a sign stands on the screen, as a share of the viewport's height.
    static constexpr float kLeastScreenShare = 1.0f / 40.0f;

  private:
    struct Picture {
        GLuint texture = 0;
        int width = 0, height = 0;
        std::uint64_t drawnAt = 0;
    };
    const Picture& PictureOf(const TextMesh& sign);
    void DropUnseen();

    GlProgram program_;
    GLuint vertexArray_ = 0;
    std::uint64_t frame_ = 0;
    // By text and colour: a sign is painted again only when either changes.
    std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace engine::render
