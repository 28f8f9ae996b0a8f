#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"

namespace engine {

class Camera;
class GradientEffect;
class Texture;
struct GlyphImage;

// One shape of the UI as it is drawn: a rectangle of the frame (pixels, y up) cut by a clip. A pixel
// is drawn where its centre lies in both, at the colour the kind gives it there:
// - Solid: the colour;
// - Box: the colour inside a one-pixel edge of it darkened;
// - Picture: the texture's texel nearest to `uv` (texture coordinates, v up, clamped at the edges)
//   the rectangle spans, times the colour;
// - Glyph: the colour at the glyph's coverage, one texel a pixel (the rectangle is whole pixels).
// A filled image shows only the part its fill gives, and a gradient is laid over along its bounds.
struct UiQuad {
    enum class Kind : std::uint8_t { Solid, Box, Picture, Glyph };
    enum class Fill : std::uint8_t { Whole, Horizontal, Vertical, Radial };

    Kind kind = Kind::Solid;
    Rect rect;
    Rect clip;
    Color color;
    const Texture* texture = nullptr;
    Rect uv;
    const GlyphImage* glyph = nullptr;
    Fill fill = Fill::Whole;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    const GradientEffect* gradient = nullptr;
    Rect gradientBounds;

    // Whether the fill shows the point (u, v) of the rectangle, each 0..1 (v up).
    bool Shows(float u, float v) const;
};

// The UI of a frame as quads, first drawn first: the one description both the CPU painter and the
// GPU layer draw, so a picture and a window show the same. The quads point into the live UI (its
// textures, glyphs and gradients) and are drawn before it changes.
class UiQuads {
  public:
    // The screen at width x height: every canvas but those a camera draws into a texture, then the
    // latest frame's immediate-mode controls.
    static std::vector<UiQuad> Screen(int width, int height);
    // The canvases the camera draws, at width x height.
    static std::vector<UiQuad> Seen(const Camera& camera, int width, int height);
    // Plain text in the default face at `fontSize` pixels, its lines laid out upward from `at`
    // (their lower-left corner); `size` gets the width and height they take.
    static std::vector<UiQuad> Label(std::string_view text, int fontSize, Color color, Vector2 at,
                                     Vector2& size);
};

}  // namespace engine
