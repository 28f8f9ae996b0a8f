/*
 * Paints lists of UI quads into an 8-bit RGBA image on the CPU and writes such images to PNG. Each
 * paint starts from a blank or existing image, gets its quads from UiQuads and hands both to
 * PaintAll, which goes in list order so that later quads cover earlier ones. One Painter serves
 * the whole list: its clip and gradient are set anew for each quad, and its pixels go through
 * Blend, which maps y-up coordinates to the image's top-first rows. Cameras with a target texture
 * reach the same path through a function pointer set during static initialisation.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/Camera.h"
#include "engine/LibPng.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Texture.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/UiQuads.h"

namespace engine {
namespace {

// Paints one graphic into the picture, in screen coordinates (y up).
class Painter {
  public:
    explicit Painter(ScreenImage& image) : image_(image) {}

    void SetClip(Rect clip) { clip_ = clip; }
    void SetGradient(const GradientEffect* g, Rect bounds) {
        gradient_ = g;
        gradientBounds_ = bounds;
    }

    // Coordinates outside the image or the clip are dropped here, so callers may pass any pixel.
    // The gradient is applied before the alpha is read, so an alpha it changes counts in the mix.
    void Blend(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
        float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        if (!clip_.Contains({fx, fy})) return;
        if (gradient_) {
            c = gradient_->Apply(c, gradient_->PositionIn(gradientBounds_, {fx, fy}));
        }
        float a = Mathf::Clamp01(c.a);
        if (a <= 0.0f) return;
        // Row 0 is the top one: in an image 4 wide and 3 high, pixel (1, 0) lies in row 2, at byte
        // (2 * 4 + 1) * 4 = 36.
        size_t i = (static_cast<size_t>(image_.height - 1 - y) * static_cast<size_t>(image_.width) +
                    static_cast<size_t>(x)) *
                   4;
        // An opaque pixel stays opaque, so only its colour is mixed: white at alpha 0.5 over 40
        // gives 127.5 + 20, stored as 148.
        if (image_.rgba[i + 3] == 255) {
            auto mix = [a](uint8_t dst, float src) {
                return static_cast<uint8_t>(
                    std::lround(Mathf::Clamp01(src) * 255.0f * a + static_cast<float>(dst) * (1.0f - a)));
            };
            image_.rgba[i] = mix(image_.rgba[i], c.r);
            image_.rgba[i + 1] = mix(image_.rgba[i + 1], c.g);
            image_.rgba[i + 2] = mix(image_.rgba[i + 2], c.b);
            return;
        }
        // Over a see-through picture (a render texture's clear) the colour is weighed by both
        // alphas, so a glyph's edge does not darken towards the clear colour.
        const float under = static_cast<float>(image_.rgba[i + 3]) / 255.0f * (1.0f - a);
        // Never zero, as a is above zero here, so the division below is defined. With a = 0.5 over
        // a pixel of alpha 0, under is 0 and out is 0.5: the colour is stored undimmed, with alpha
        // 128.
        const float out = a + under;
        auto mix = [a, under, out](uint8_t dst, float src) {
            return static_cast<uint8_t>(
                std::lround((Mathf::Clamp01(src) * 255.0f * a + static_cast<float>(dst) * under) / out));
        };
        image_.rgba[i] = mix(image_.rgba[i], c.r);
        image_.rgba[i + 1] = mix(image_.rgba[i + 1], c.g);
        image_.rgba[i + 2] = mix(image_.rgba[i + 2], c.b);
        image_.rgba[i + 3] = static_cast<uint8_t>(std::lround(out * 255.0f));
    }

    // Calls shade(u, v) for every pixel centre in the rectangle, u and v from 0 to 1 (v up).
    void Fill(Rect r, const std::function<std::optional<Color>(float, float)>& shade) {
        // A far rectangle is cut to the image while still a float, so every conversion below is in
        // range.
        int x0 = Pixel(std::floor(r.xMin()), image_.width), x1 = Pixel(std::ceil(r.xMax()), image_.width);
        int y0 = Pixel(std::floor(r.yMin()), image_.height), y1 = Pixel(std::ceil(r.yMax()), image_.height);
        // The bounds are rounded outward and the test on u and v drops pixels whose centres lie
        // outside. From x 1.6 to 3.4 the loop visits columns 1 to 3, but only column 2, centred at
        // 2.5, is painted.
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // The lower limit on the size keeps an empty rectangle from dividing by zero.
                float u = (static_cast<float>(x) + 0.5f - r.xMin()) / std::max(r.width, 1e-3f);
                float v = (static_cast<float>(y) + 0.5f - r.yMin()) / std::max(r.height, 1e-3f);
                if (u < 0 || u > 1 || v < 0 || v > 1) continue;
                if (auto c = shade(u, v)) Blend(x, y, *c);
            }
        }
    }

    void Box(Rect r, Color fill) {
        Color edge{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, std::min(1.0f, fill.a + 0.3f)};
        // One pixel as a fraction of each side: at a width of 20, bx is 0.05, so the first column
        // (u = 0.025) and the last (0.975) are edge. A side of a pixel or less gives 1, and the
        // whole box is edge.
        float bx = 1.0f / std::max(r.width, 1.0f), by = 1.0f / std::max(r.height, 1.0f);
        Fill(r, [&](float u, float v) -> std::optional<Color> {
            return u < bx || u > 1 - bx || v < by || v > 1 - by ? edge : fill;
        });
    }

  private:
    // The limit itself may be returned, as it serves as an exclusive end. A rectangle wholly
    // outside the image gets equal ends and its loop does not run.
    static int Pixel(float v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    }

    // Painted in place, so the image must outlive the painter.
    ScreenImage& image_;
    Rect clip_;
    const GradientEffect* gradient_ = nullptr;
    Rect gradientBounds_;
};

// The texel under (u, v), clamped to the edge; a sprite or uv rect from content may put u and v
// anywhere, so they are clamped while still floats.
Color TexturePixel(const Texture& t, float u, float v) {
    // A coordinate of 1 would fall one past the last texel: on a width of 64 it gives 64, cut to
    // 63. Infinity and NaN take texel 0, since converting them to int is undefined.
    auto texel = [](float f, int size) {
        const float at = f * static_cast<float>(size);
        return std::isfinite(at) ? static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(size - 1))) : 0;
    };
    int x = texel(u, t.width());
    int y = texel(1.0f - v, t.height());
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    const auto& p = t.pixels();
    return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
}

// The glyph gives the size and the rectangle only the left and top edges. Row 0 of the coverage
// lands on top - 1, the pixel row just under the upper edge, and coverage scales the alpha: 51 of
// 255 leaves a fifth of it.
void PaintGlyph(Painter& p, const GlyphImage& glyph, Rect r, Color c) {
    const int left = static_cast<int>(r.xMin());
    const int top = static_cast<int>(r.yMax());
    for (int row = 0; row < glyph.height; ++row) {
        for (int col = 0; col < glyph.width; ++col) {
            const std::uint8_t ink = glyph.coverage[static_cast<size_t>(row * glyph.width + col)];
            if (ink)
                p.Blend(left + col, top - 1 - row,
                        Color(c.r, c.g, c.b, c.a * static_cast<float>(ink) / 255.0f));
        }
    }
}

// The clip and gradient must be set before any pixel is painted, or those of the previous quad
// would apply. The fill is asked for solids and pictures only; boxes and glyphs are painted whole.
void Paint(Painter& p, const UiQuad& q) {
    p.SetClip(q.clip);
    p.SetGradient(q.gradient, q.gradientBounds);
    const Color c = q.color;
    switch (q.kind) {
        case UiQuad::Kind::Solid:
            p.Fill(q.rect, [&](float u, float v) -> std::optional<Color> {
                return q.Shows(u, v) ? std::optional(c) : std::nullopt;
            });
            break;
        case UiQuad::Kind::Box:
            p.Box(q.rect, c);
            break;
        case UiQuad::Kind::Picture: {
            // The lambda's u and v are fractions of the quad, scaled into its part of the texture:
            // with uv.x 0.5 and uv.width 0.25, u = 0.4 reads at 0.6. A picture quad must have a
            // texture.
            const Rect uv = q.uv;
            p.Fill(q.rect, [&](float u, float v) -> std::optional<Color> {
                if (!q.Shows(u, v)) return std::nullopt;
                return TexturePixel(*q.texture, uv.x + u * uv.width, uv.y + v * uv.height) * c;
            });
            break;
        }
        case UiQuad::Kind::Glyph:
            PaintGlyph(p, *q.glyph, q.rect, c);
            break;
    }
}

void PaintAll(ScreenImage& image, const std::vector<UiQuad>& quads) {
    Painter painter(image);
    for (const UiQuad& q : quads) Paint(painter, q);
}

// A camera's draw into its target texture: cleared (solid-colour and sky clears) or over what it
// held, then the canvases it is the camera of.
void RenderToTexture(Camera& camera) {
    RenderTexture& target = *camera.targetTexture;
    const int w = target.width(), h = target.height();
    const bool clears = camera.clearFlags == Camera::ClearFlags::Skybox ||
                        camera.clearFlags == Camera::ClearFlags::SolidColor;
    // A camera that does not clear paints over the target's pixels, or over a transparent picture
    // when the target has none yet.
    ScreenImage image = !clears && target.hasPixels()
                            ? ScreenImage{w, h, target.pixels()}
                            : UiRenderer::Blank(w, h, clears ? camera.backgroundColor : Color::clear());
    UiRenderer::Render(camera, image);
    target.SetPixels(std::move(image.rgba));
}

// The comma expression is here for its side effect: the assignment runs during static
// initialisation, and the constant itself is not read.
[[maybe_unused]] const bool kCamerasDrawTheirCanvases = (Camera::renderToTexture = &RenderToTexture, true);

}  // namespace

ScreenImage UiRenderer::Blank(int width, int height, Color color) {
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    const uint8_t px[4] = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    // The sides are widened before they are multiplied, so a large picture does not overflow int.
    ScreenImage image{width, height,
                      std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        std::copy(px, px + 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(i));
    return image;
}

ScreenImage UiRenderer::Render(int width, int height) {
    ScreenImage image = Blank(width, height, kBackground);
    PaintAll(image, UiQuads::Screen(width, height));
    return image;
}

ScreenImage UiRenderer::Label(std::string_view text, int fontSize, Color ink, Color plate) {
    // Rounded up to whole pixels: a font size of 18 gives 4.5, so 5 on each side.
    const float pad = std::ceil(static_cast<float>(fontSize) * 0.25f);
    Vector2 size;
    // Has to run before the image is made, because it fills in the size the image is computed
    // from.
    const std::vector<UiQuad> quads = UiQuads::Label(text, fontSize, ink, {pad, pad}, size);
    ScreenImage image = Blank(static_cast<int>(std::ceil(size.x + 2 * pad)),
                              static_cast<int>(std::ceil(size.y + 2 * pad)), plate);
    PaintAll(image, quads);
    return image;
}

void UiRenderer::Render(const Camera& camera, ScreenImage& image) {
    PaintAll(image, UiQuads::Seen(camera, image.width, image.height));
}

bool UiRenderer::WritePng(const ScreenImage& image, const std::filesystem::path& file) {
    if (const std::string& error = Png().error; !error.empty()) {
        Log::Error("[UiRenderer] cannot write \"{}\": {}", file.string(), error);
        return false;
    }
    png_image png{};
    // libpng's simplified API checks the version field, so it is set before the call; fields not
    // set here stay zero.
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Unfiltered rows at a low level: a sixth of the encoding time for files about three times
    // the size, and the pixels are the same.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 lets libpng work it out from the width and format. On failure it leaves
    // the reason in png.message.
    if (!Png().png_image_write_to_file(&png, file.string().c_str(), 0, image.rgba.data(), 0, nullptr)) {
        Log::Error("[UiRenderer] cannot write \"{}\": {}", file.string(), png.message);
        return false;
    }
    return true;
}

}  // namespace engine
