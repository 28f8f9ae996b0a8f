#include "engine/ui/UiRenderer.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PixelFont.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UiDrawList.h"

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

    void Blend(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
        float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        if (!clip_.Contains({fx, fy})) return;
        if (gradient_) {
            c = gradient_->Apply(c, gradient_->PositionIn(gradientBounds_, {fx, fy}));
        }
        float a = Mathf::Clamp01(c.a);
        if (a <= 0.0f) return;
        size_t i = (static_cast<size_t>(image_.height - 1 - y) * static_cast<size_t>(image_.width) +
                    static_cast<size_t>(x)) *
                   4;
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
        // A template may place a rectangle far outside any int, or at no number at all: it is cut
        // to the image while still a float, so every conversion below is in range.
        if (!std::isfinite(r.xMin()) || !std::isfinite(r.xMax()) || !std::isfinite(r.yMin()) ||
            !std::isfinite(r.yMax()))
            return;
        int x0 = Pixel(std::floor(r.xMin()), image_.width), x1 = Pixel(std::ceil(r.xMax()), image_.width);
        int y0 = Pixel(std::floor(r.yMin()), image_.height), y1 = Pixel(std::ceil(r.yMax()), image_.height);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                float u = (static_cast<float>(x) + 0.5f - r.xMin()) / std::max(r.width, 1e-3f);
                float v = (static_cast<float>(y) + 0.5f - r.yMin()) / std::max(r.height, 1e-3f);
                if (u < 0 || u > 1 || v < 0 || v > 1) continue;
                if (auto c = shade(u, v)) Blend(x, y, *c);
            }
        }
    }

    void Box(Rect r, Color fill) {
        Color edge{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, std::min(1.0f, fill.a + 0.3f)};
        float bx = 1.0f / std::max(r.width, 1.0f), by = 1.0f / std::max(r.height, 1.0f);
        Fill(r, [&](float u, float v) -> std::optional<Color> {
            return u < bx || u > 1 - bx || v < by || v > 1 - by ? edge : fill;
        });
    }

  private:
    static int Pixel(float v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    }

    ScreenImage& image_;
    Rect clip_;
    const GradientEffect* gradient_ = nullptr;
    Rect gradientBounds_;
};

// The texel under (u, v), clamped to the edge; a sprite or uv rect from content may put u and v
// anywhere, so they are clamped while still floats.
Color TexturePixel(const Texture& t, float u, float v) {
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

bool InFill(const Image& img, float u, float v) {
    if (img.type() != Image::Type::Filled) return true;
    float f = img.fillAmount();
    switch (img.fillMethod()) {
        case Image::FillMethod::Horizontal:
            return img.fillOrigin() == 1 ? u >= 1 - f : u <= f;
        case Image::FillMethod::Vertical:
            return img.fillOrigin() == 1 ? v >= 1 - f : v <= f;
        default:
            break;
    }
    // Radial fills are shown about the centre, from the origin edge.
    static constexpr float starts[] = {-90.0f, 180.0f, 90.0f, 0.0f};
    float start = starts[std::clamp(img.fillOrigin(), 0, 3)];
    float angle = std::atan2(v - 0.5f, u - 0.5f) * Mathf::Rad2Deg;
    float swept = img.fillClockwise() ? start - angle : angle - start;
    return Mathf::Repeat(swept, 360.0f) / 360.0f <= f;
}

void PaintImage(Painter& p, const Image& img, Rect r, Color c) {
    const auto& sprite = img.activeSprite();
    const Texture* t =
        sprite && sprite->texture && sprite->texture->hasPixels() ? sprite->texture.get() : nullptr;
    if (!t) {
        if (img.type() != Image::Type::Filled) {
            p.Box(r, c);
            return;
        }
        p.Fill(r, [&](float u, float v) -> std::optional<Color> {
            return InFill(img, u, v) ? std::optional(c) : std::nullopt;
        });
        return;
    }
    Rect s = sprite->rect;
    float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    p.Fill(r, [&](float u, float v) -> std::optional<Color> {
        if (!InFill(img, u, v)) return std::nullopt;
        return TexturePixel(*t, (s.x + u * s.width) / tw, (s.y + v * s.height) / th) * c;
    });
}

void PaintRawImage(Painter& p, const RawImage& raw, Rect r, Color c) {
    const Texture* t = raw.texture() && raw.texture()->hasPixels() ? raw.texture().get() : nullptr;
    if (!t) {
        p.Box(r, c);
        return;
    }
    Rect uv = raw.uvRect();
    p.Fill(r, [&](float u, float v) {
        return std::optional(TexturePixel(*t, uv.x + u * uv.width, uv.y + v * uv.height) * c);
    });
}

void PaintGlyph(Painter& p, char32_t code, Rect cell, Color c) {
    if (code == U' ') return;
    const char* const* rows = PixelFont::Glyph(code);
    float px = std::max(1.0f, std::floor(std::min(cell.width / (PixelFont::Width + 1),
                                                  cell.height / (PixelFont::Height + 2))));
    float x0 = cell.xMin() + std::floor((cell.width - px * PixelFont::Width) * 0.5f);
    float y0 = cell.yMin() + std::floor((cell.height - px * PixelFont::Height) * 0.5f);
    for (int row = 0; row < PixelFont::Height; ++row) {
        for (int col = 0; col < PixelFont::Width; ++col) {
            // Glyphs the font lacks are drawn as a hollow box.
            bool ink =
                rows ? rows[row][col] == '#'
                     : (row == 0 || row == PixelFont::Height - 1 || col == 0 || col == PixelFont::Width - 1);
            if (!ink) continue;
            Rect dot(x0 + px * static_cast<float>(col),
                     y0 + px * static_cast<float>(PixelFont::Height - 1 - row), px, px);
            p.Fill(dot, [c](float, float) { return std::optional(c); });
        }
    }
}

// A glyph of the installed faces, its pen on the baseline at (x, baseline).
void PaintFace(Painter& p, const GlyphImage& glyph, float x, float baseline, Color c) {
    const int left = static_cast<int>(std::lround(x)) + glyph.left;
    const int top = static_cast<int>(std::lround(baseline)) + glyph.top;
    for (int row = 0; row < glyph.height; ++row) {
        for (int col = 0; col < glyph.width; ++col) {
            const std::uint8_t ink = glyph.coverage[static_cast<size_t>(row * glyph.width + col)];
            if (ink)
                p.Blend(left + col, top - 1 - row,
                        Color(c.r, c.g, c.b, c.a * static_cast<float>(ink) / 255.0f));
        }
    }
}

struct TextLook {
    std::string_view font;
    int fontSize = 0;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// Lines laid out by the installed metric, drawn in its faces, or in the pixel font where it has none.
void PaintLines(Painter& p, const std::vector<TextLine>& lines, const TextLook& look, Rect r, Color c,
                float scale, std::optional<Color> flat) {
    const FontMetrics& metrics = FontMetrics::current();
    const float ascentShare = metrics.Ascent(look.font, look.fontSize, look.style) /
                              std::max(metrics.LineHeight(look.font, look.fontSize, look.style), 1e-3f);
    const float spacing = look.lineSpacing > 0.0f ? look.lineSpacing : 1.0f;
    float total = 0.0f;
    for (const TextLine& l : lines) total += l.height * scale;
    float top = r.yMax() - (r.height - total) * VerticalAlignment(look.alignment);
    for (const TextLine& line : lines) {
        float h = line.height * scale;
        float left = r.xMin() + (r.width - line.width * scale) * HorizontalAlignment(look.alignment);
        const float baseline = top - h / spacing * ascentShare;
        for (const TextGlyph& g : line.glyphs) {
            Color gc =
                flat ? *flat : (g.color ? Color(g.color->r, g.color->g, g.color->b, g.color->a * c.a) : c);
            const int pixels =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(g.fontSize) * scale)));
            if (const GlyphImage* glyph = metrics.Glyph(look.font, pixels, g.style, g.code))
                PaintFace(p, *glyph, left + g.x * scale, baseline, gc);
            else
                PaintGlyph(p, g.code, Rect(left + g.x * scale, top - h, g.advance * scale, h), gc);
        }
        top -= h;
    }
}

void PaintText(Painter& p, const Text& text, Rect r, Color c, float scale, std::optional<Color> flat) {
    const TextLook look{text.font(), text.drawnFontSize(), text.fontStyle(), text.lineSpacing(),
                        text.alignment()};
    PaintLines(p, text.lines(), look, r, c, scale, flat);
}

void PaintShape(Painter& p, const Graphic& g, Rect r, Color c, std::optional<Color> flat, float scale) {
    if (auto* text = dynamic_cast<const Text*>(&g))
        PaintText(p, *text, r, c, scale, flat);
    else if (auto* img = dynamic_cast<const Image*>(&g))
        PaintImage(p, *img, r, flat ? *flat : c);
    else if (auto* raw = dynamic_cast<const RawImage*>(&g))
        PaintRawImage(p, *raw, r, flat ? *flat : c);
    else
        p.Box(r, flat ? *flat : c);
}

Rect Intersect(Rect a, Rect b) {
    return Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()),
                            std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax()));
}

Rect ClipOf(const GameObject* object, Rect screen) {
    Rect clip = screen;
    for (const GameObject* o = object->parentObject(); o; o = o->parentObject()) {
        auto* rt = dynamic_cast<RectTransform*>(o->transform());
        if (!rt) continue;
        Mask* mask = o->GetComponent<Mask>();
        RectMask2D* rectMask = o->GetComponent<RectMask2D>();
        if ((mask && mask->enabled()) || (rectMask && rectMask->enabled()))
            clip = Intersect(clip, rt->worldRect());
    }
    return clip;
}

void Paint(Painter& p, const Graphic& g, Rect screen) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    if (Mask* own = g.GetComponent<Mask>(); own && own->enabled() && !own->showMaskGraphic) return;
    Color c = g.finalColor();
    if (c.a <= 0.0f) return;
    Rect r = rt->worldRect();
    float scale = std::fabs(rt->lossyScale().x);
    p.SetClip(ClipOf(g.gameObject(), screen));
    for (Shadow* s : g.gameObject()->GetComponents<Shadow>()) {
        if (!s->enabled()) continue;
        Color sc = s->effectColor;
        if (s->useGraphicAlpha) sc.a *= c.a;
        for (Vector2 d : s->CopyOffsets())
            PaintShape(p, g, Rect(r.position() + d * scale, r.size()), c, sc, scale);
    }
    GradientEffect* gradient = g.GetComponent<GradientEffect>();
    p.SetGradient(gradient && gradient->enabled() ? gradient : nullptr, r);
    PaintShape(p, g, r, c, std::nullopt, scale);
    p.SetGradient(nullptr, r);
}

// An immediate-mode control: its fill, its picture, then its text.
void PaintControl(Painter& p, const GUI::Control& control) {
    const Rect r = GUI::ScreenRect(control.position);
    const GUIStyle& style = control.style;
    if (style.background.a > 0.0f) p.Box(r, style.background);
    if (const Texture* t = control.image.get(); t && !t->pixels().empty())
        p.Fill(r, [t](float u, float v) { return std::optional(TexturePixel(*t, u, v)); });
    if (control.text.empty()) return;
    TextSettings settings;
    settings.font = "Default";
    settings.fontSize = style.fontSize;
    settings.richText = false;
    const TextLook look{settings.font, style.fontSize, FontStyle::Normal, 1.0f, style.alignment};
    PaintLines(p, TextGenerator::Generate(control.text, settings, FontMetrics::current()), look, r,
               style.textColor, 1.0f, std::nullopt);
}

// A camera's draw into its target texture: cleared (solid-colour and sky clears) or over what it
// held, then the canvases it is the camera of.
void RenderToTexture(Camera& camera) {
    RenderTexture& target = *camera.targetTexture;
    const int w = target.width(), h = target.height();
    const bool clears = camera.clearFlags == Camera::ClearFlags::Skybox ||
                        camera.clearFlags == Camera::ClearFlags::SolidColor;
    ScreenImage image = !clears && target.hasPixels()
                            ? ScreenImage{w, h, target.pixels()}
                            : UiRenderer::Blank(w, h, clears ? camera.backgroundColor : Color::clear());
    UiRenderer::Render(camera, image);
    target.SetPixels(std::move(image.rgba));
}

[[maybe_unused]] const bool kCamerasDrawTheirCanvases = (Camera::renderToTexture = &RenderToTexture, true);

}  // namespace

ScreenImage UiRenderer::Blank(int width, int height, Color color) {
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    const uint8_t px[4] = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    ScreenImage image{width, height,
                      std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        std::copy(px, px + 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(i));
    return image;
}

ScreenImage UiRenderer::Render(int width, int height, Color background) {
    Canvas::ForceUpdateCanvases();
    ScreenImage image = Blank(width, height, background);
    Painter painter(image);
    Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
    for (const DrawnGraphic& d : UiDrawList::Current())
        if (!d.sortingCanvas || !d.sortingCanvas->textureCamera()) Paint(painter, *d.graphic, screen);
    painter.SetClip(screen);
    for (const GUI::Control& control : GUI::controls()) PaintControl(painter, control);
    return image;
}

void UiRenderer::Render(const Camera& camera, ScreenImage& image) {
    Canvas::ForceUpdateCanvases();
    Painter painter(image);
    Rect view(0, 0, static_cast<float>(image.width), static_cast<float>(image.height));
    for (const DrawnGraphic& d : UiDrawList::Current())
        if (d.sortingCanvas && d.sortingCanvas->textureCamera() == &camera) Paint(painter, *d.graphic, view);
}

bool UiRenderer::WritePng(const ScreenImage& image, const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, file.string().c_str(), 0, image.rgba.data(), 0, nullptr)) {
        Log::Error("[UiRenderer] cannot write \"{}\": {}", file.string(), png.message);
        return false;
    }
    return true;
}

}  // namespace engine
