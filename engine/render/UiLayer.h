#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/ui/UiQuads.h"

namespace engine {
struct GlyphImage;
}

namespace engine::render {

// The UI's quads drawn over the viewport on the GPU, blended by their alpha, in as few draws as
// their textures allow: each sprite's texture and each page of glyphs is one GL texture, kept
// while it is drawn, and a frame's quads go up in one buffer. A pixel comes out as the CPU painter
// (UiRenderer) paints it, within the rounding of the blend.
class UiLayer {
  public:
    // False (logged) when its program cannot be built in the current context.
    bool Build();
    // Draws over what the viewport (lower-left corner at x, y of the framebuffer, width x height)
    // already holds.
    void Draw(const std::vector<UiQuad>& quads, int x, int y, int width, int height);

  private:
    struct Copy {
        GLuint texture = 0;
        std::uint64_t version = 0;
        std::uint64_t drawnAt = 0;
    };
    struct GlyphPage {
        GLuint texture = 0;
        int size = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    struct GlyphSpot {
        int page = 0;
        int x = 0, y = 0;
    };

    GLuint Picture(const Texture& texture);
    const GlyphSpot& Glyph(const GlyphImage& glyph);
    bool Place(GlyphPage& page, const GlyphImage& glyph, GlyphSpot& spot);
    void DropGlyphs();
    void DropUnseenPictures();

    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint instances_ = 0;
    GLuint ramps_ = 0;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Copy> pictures_;
    std::vector<GlyphPage> pages_;
    std::unordered_map<std::uint64_t, GlyphSpot> glyphs_;
};

}  // namespace engine::render
