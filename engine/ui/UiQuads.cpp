/*
 * Turns the UI into a flat list of quads, ordered back to front, with clip, colour, texture or
 * glyph, fill and gradient attached. Screen and Seen first update the canvases, then pass the
 * graphics of UiDrawList through AddGraphic, which picks a routine by the graphic's type; Screen
 * adds the immediate-mode controls on top. Label lays out a lone text instead. All three gather
 * quads in a Collector, whose current clip and gradient are copied into each quad, so that state
 * has to be set before the quads it concerns are added.
 */
#include "engine/ui/UiQuads.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Camera.h"
#include "engine/GameObject.h"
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

bool UiQuad::Shows(float u, float v) const {
    switch (fill) {
        case Fill::Whole:
            return true;
        case Fill::Horizontal:
            // Origin 1 fills from the far edge: with an amount of 0.25, u from 0.75 upwards shows.
            // Any other origin fills from 0.
            return fillOrigin == 1 ? u >= 1 - fillAmount : u <= fillAmount;
        case Fill::Vertical:
            return fillOrigin == 1 ? v >= 1 - fillAmount : v <= fillAmount;
        case Fill::Radial:
            break;
    }
    // Radial fills are shown about the centre, from the origin edge.
    static constexpr float starts[] = {-90.0f, 180.0f, 90.0f, 0.0f};
    // Origins 0 to 3 start at the v = 0, u = 0, v = 1 and u = 1 edges; other values are clamped to
    // the nearest of these.
    float start = starts[std::clamp(fillOrigin, 0, 3)];
    float angle = std::atan2(v - 0.5f, u - 0.5f) * Mathf::Rad2Deg;
    float swept = fillClockwise ? start - angle : angle - start;
    // Repeat brings a negative sweep into one turn. Clockwise from origin 0, the point (0, 0.5)
    // lies at 180 degrees, so the sweep is -90 - 180 = -270, which wraps to 90, a share of 0.25;
    // it shows once fillAmount reaches 0.25.
    return Mathf::Repeat(swept, 360.0f) / 360.0f <= fillAmount;
}

namespace {

// Collects the quads of one frame; the clip and gradient in force go with every quad added.
class Collector {
  public:
    std::vector<UiQuad> quads;

    void SetClip(Rect clip) { clip_ = clip; }
    void SetGradient(const GradientEffect* g, Rect bounds) {
        gradient_ = g;
        gradientBounds_ = bounds;
    }

    // A template may place a rectangle far outside any int, or at no number at all: such a
    // rectangle shows nowhere.
    UiQuad* Add(UiQuad::Kind kind, Rect r, Color c) {
        if (!std::isfinite(r.xMin()) || !std::isfinite(r.xMax()) || !std::isfinite(r.yMin()) ||
            !std::isfinite(r.yMax()))
            return nullptr;
        // The returned pointer aims into the vector, so it is good only until the next Add, which
        // may reallocate. Callers finish the quad at once, and must allow for the null given for a
        // dropped rectangle.
        UiQuad& q = quads.emplace_back();
        q.kind = kind;
        q.rect = r;
        q.clip = clip_;
        q.color = c;
        q.gradient = gradient_;
        q.gradientBounds = gradientBounds_;
        return &q;
    }

    // The quad stores just the address of the texture, which therefore has to outlive the
    // collected quads. The image is passed as filled so that its fill settings can be copied; a
    // raw image has none.
    void Picture(Rect r, const Texture& t, Rect uv, Color c, const Image* filled = nullptr) {
        if (UiQuad* q = Add(UiQuad::Kind::Picture, r, c)) {
            q->texture = &t;
            q->uv = uv;
            if (filled) FillOf(*q, *filled);
        }
    }

    static void FillOf(UiQuad& q, const Image& img) {
        // Images of other types keep the fill the quad was created with, so callers may pass an
        // image of any type.
        if (img.type() != Image::Type::Filled) return;
        switch (img.fillMethod()) {
            case Image::FillMethod::Horizontal:
                q.fill = UiQuad::Fill::Horizontal;
                break;
            case Image::FillMethod::Vertical:
                q.fill = UiQuad::Fill::Vertical;
                break;
            default:
                q.fill = UiQuad::Fill::Radial;
                break;
        }
        q.fillOrigin = img.fillOrigin();
        q.fillClockwise = img.fillClockwise();
        q.fillAmount = img.fillAmount();
    }

  private:
    Rect clip_;
    const GradientEffect* gradient_ = nullptr;
    Rect gradientBounds_;
};

void AddImage(Collector& out, const Image& img, Rect r, Color c) {
    const auto& sprite = img.activeSprite();
    const Texture* t =
        sprite && sprite->texture && sprite->texture->hasPixels() ? sprite->texture.get() : nullptr;
    // Without pixels to show, an ordinary image becomes a box, while a filled one becomes a solid
    // quad that still carries its fill, so a progress bar without a sprite keeps working.
    if (!t) {
        if (img.type() != Image::Type::Filled) {
            out.Add(UiQuad::Kind::Box, r, c);
        } else if (UiQuad* q = out.Add(UiQuad::Kind::Solid, r, c)) {
            Collector::FillOf(*q, img);
        }
        return;
    }
    const Rect s = sprite->rect;
    const float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    // The sprite's rectangle is in texture pixels and is divided by the texture size to give
    // shares of it: x 64 and width 32 in a texture 256 wide become 0.25 and 0.125.
    out.Picture(r, *t, Rect(s.x / tw, s.y / th, s.width / tw, s.height / th), c, &img);
}

void AddRawImage(Collector& out, const RawImage& raw, Rect r, Color c) {
    const Texture* t = raw.texture() && raw.texture()->hasPixels() ? raw.texture().get() : nullptr;
    if (t)
        out.Picture(r, *t, raw.uvRect(), c);
    else
        out.Add(UiQuad::Kind::Box, r, c);
}

void AddPixelGlyph(Collector& out, char32_t code, Rect cell, Color c) {
    if (code == U' ') return;
    const char* const* rows = PixelFont::Glyph(code);
    // Font pixels are whole screen pixels, as large as fit with one spare column and two spare
    // rows. For a font of 5 by 7, say, a cell of 12 by 18 gives min(12 / 6, 18 / 9) = 2. The floor
    // of 1 means a glyph in a tiny cell can spill over its edges.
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
            // Row 0 is the glyph's top while y grows upwards, hence the flipped row.
            out.Add(UiQuad::Kind::Solid,
                    Rect(x0 + px * static_cast<float>(col),
                         y0 + px * static_cast<float>(PixelFont::Height - 1 - row), px, px),
                    c);
        }
    }
}

// A glyph of the installed faces, its pen on the baseline at (x, baseline), on whole pixels.
void AddFaceGlyph(Collector& out, const GlyphImage& glyph, float x, float baseline, Color c) {
    // Glyphs without a bitmap add no quad.
    if (glyph.width <= 0 || glyph.height <= 0) return;
    // The pen is rounded before the whole-pixel bearings are added, so the bitmap's pixels line up
    // with the screen's. glyph.top is the height of the bitmap's upper edge above the baseline,
    // and the rectangle starts h below that edge. The quad keeps the glyph's address, so the image
    // must outlive it.
    const float left = static_cast<float>(std::lround(x) + glyph.left);
    const float top = static_cast<float>(std::lround(baseline) + glyph.top);
    const float w = static_cast<float>(glyph.width), h = static_cast<float>(glyph.height);
    if (UiQuad* q = out.Add(UiQuad::Kind::Glyph, Rect(left, top - h, w, h), c)) q->glyph = &glyph;
}

// What AddLines needs beyond the lines themselves. The size and style here serve only to find the
// baseline; each glyph is drawn with its own.
struct TextLook {
    std::string_view font;
    int fontSize = 0;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// Lines laid out by the installed metric, drawn in its faces, or in the pixel font where it has none.
void AddLines(Collector& out, const std::vector<TextLine>& lines, const TextLook& look, Rect r, Color c,
              float scale, std::optional<Color> flat) {
    const FontMetrics& metrics = FontMetrics::current();
    // The ascent is taken as a share of the line height so that it can be applied to scaled lines;
    // the lower bound keeps a zero line height from dividing.
    const float ascentShare = metrics.Ascent(look.font, look.fontSize, look.style) /
                              std::max(metrics.LineHeight(look.font, look.fontSize, look.style), 1e-3f);
    const float spacing = look.lineSpacing > 0.0f ? look.lineSpacing : 1.0f;
    float total = 0.0f;
    for (const TextLine& l : lines) total += l.height * scale;
    // The alignment gives the share of the free height left above the text: in a rectangle 100
    // high, 40 of text and a share of 0.5 start 30 below the top. Text taller than the rectangle
    // makes the free height negative and spills out by the same share.
    float top = r.yMax() - (r.height - total) * VerticalAlignment(look.alignment);
    for (const TextLine& line : lines) {
        float h = line.height * scale;
        float left = r.xMin() + (r.width - line.width * scale) * HorizontalAlignment(look.alignment);
        const float baseline = top - h / spacing * ascentShare;
        for (const TextGlyph& g : line.glyphs) {
            // A flat colour, used for shadows, overrides the tags. Otherwise a tag's colour
            // replaces the text's, but its alpha is multiplied by the text's so that tagged glyphs
            // fade along: 0.5 and 0.5 give 0.25.
            Color gc =
                flat ? *flat : (g.color ? Color(g.color->r, g.color->g, g.color->b, g.color->a * c.a) : c);
            // Glyphs are requested at their size on screen rather than stretched: size 14 at scale
            // 1.5 asks for 21 pixels. The minimum of 1 covers sizes that round to 0.
            const int pixels =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(g.fontSize) * scale)));
            if (const GlyphImage* glyph = metrics.Glyph(look.font, pixels, g.style, g.code))
                AddFaceGlyph(out, *glyph, left + g.x * scale, baseline, gc);
            else
                AddPixelGlyph(out, g.code, Rect(left + g.x * scale, top - h, g.advance * scale, h), gc);
        }
        top -= h;
    }
}

void AddText(Collector& out, const Text& text, Rect r, Color c, float scale, std::optional<Color> flat) {
    const TextLook look{text.font(), text.drawnFontSize(), text.fontStyle(), text.lineSpacing(),
                        text.alignment()};
    AddLines(out, text.lines(), look, r, c, scale, flat);
}

// Flat is set when drawing a shadow. Text receives it separately from c because its glyphs may
// have colours of their own; for the other kinds it simply takes the place of c. A graphic of any
// other type is drawn as a box.
void AddShape(Collector& out, const Graphic& g, Rect r, Color c, std::optional<Color> flat, float scale) {
    if (auto* text = dynamic_cast<const Text*>(&g))
        AddText(out, *text, r, c, scale, flat);
    else if (auto* img = dynamic_cast<const Image*>(&g))
        AddImage(out, *img, r, flat ? *flat : c);
    else if (auto* raw = dynamic_cast<const RawImage*>(&g))
        AddRawImage(out, *raw, r, flat ? *flat : c);
    else
        out.Add(UiQuad::Kind::Box, r, flat ? *flat : c);
}

// Rectangles that do not overlap are not special-cased: 0 to 10 and 20 to 30 yield a minimum of 20
// and a maximum of 10, passed on as they are.
Rect Intersect(Rect a, Rect b) {
    return Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()),
                            std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax()));
}

Rect ClipOf(const GameObject* object, Rect screen) {
    Rect clip = screen;
    // The walk starts at the parent, so a mask clips what lies beneath it but not its own graphic.
    // Ancestors without a RectTransform are passed over and the walk goes on. Each mask clips to
    // its world rectangle, whatever picture it shows.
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

void AddGraphic(Collector& out, const Graphic& g, Rect screen) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    // A hidden mask graphic is not drawn itself, yet ClipOf still applies the mask to its
    // descendants.
    if (Mask* own = g.GetComponent<Mask>(); own && own->enabled() && !own->showMaskGraphic) return;
    Color c = g.finalColor();
    if (c.a <= 0.0f) return;
    Rect r = rt->worldRect();
    float scale = std::fabs(rt->lossyScale().x);
    out.SetClip(ClipOf(g.gameObject(), screen));
    // Shadows are added before the graphic so that they lie behind it, and before SetGradient so
    // that they stay in their flat colour.
    for (Shadow* s : g.gameObject()->GetComponents<Shadow>()) {
        if (!s->enabled()) continue;
        Color sc = s->effectColor;
        if (s->useGraphicAlpha) sc.a *= c.a;
        // Offsets are in the graphic's own units and grow with its scale: (1, -1) at scale 2 moves
        // the copy by (2, -2).
        for (Vector2 d : s->CopyOffsets())
            AddShape(out, g, Rect(r.position() + d * scale, r.size()), c, sc, scale);
    }
    GradientEffect* gradient = g.GetComponent<GradientEffect>();
    out.SetGradient(gradient && gradient->enabled() ? gradient : nullptr, r);
    AddShape(out, g, r, c, std::nullopt, scale);
    // Clearing the gradient keeps it from the next graphic's shadows and from the controls, which
    // are added without setting one.
    out.SetGradient(nullptr, r);
}

constexpr std::string_view kPlainFont = "Default";

// Text without tags in the default face, as controls and labels show it.
std::vector<TextLine> PlainLines(std::string_view text, int fontSize) {
    // Tags are turned off so that angle brackets in a label appear as typed; the default wrap
    // width of 0 means only line breaks in the text start a new line.
    TextSettings settings;
    settings.font = kPlainFont;
    settings.fontSize = fontSize;
    settings.richText = false;
    return TextGenerator::Generate(text, settings, FontMetrics::current());
}

// An immediate-mode control: its fill, its picture, then its text.
void AddControl(Collector& out, const GUI::Control& control) {
    const Rect r = GUI::ScreenRect(control.position);
    const GUIStyle& style = control.style;
    // A fully transparent background adds no quad, though the picture and text may still follow.
    if (style.background.a > 0.0f) out.Add(UiQuad::Kind::Box, r, style.background);
    if (const Texture* t = control.image.get(); t && !t->pixels().empty())
        out.Picture(r, *t, Rect(0, 0, 1, 1), Color::white());
    if (control.text.empty()) return;
    const TextLook look{kPlainFont, style.fontSize, FontStyle::Normal, 1.0f, style.alignment};
    AddLines(out, PlainLines(control.text, style.fontSize), look, r, style.textColor, 1.0f, std::nullopt);
}

}  // namespace

std::vector<UiQuad> UiQuads::Screen(int width, int height) {
    // The canvases are brought up to date before the draw list and the rectangles are read.
    Canvas::ForceUpdateCanvases();
    Collector out;
    const Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
    for (const DrawnGraphic& d : UiDrawList::Current())
        if (!d.sortingCanvas || !d.sortingCanvas->textureCamera()) AddGraphic(out, *d.graphic, screen);
    // The clip of the last graphic is still in force and would otherwise cut the controls.
    out.SetClip(screen);
    for (const GUI::Control& control : GUI::controls()) AddControl(out, control);
    // The move is written out because returning a member of a local object would copy it.
    return std::move(out.quads);
}

std::vector<UiQuad> UiQuads::Seen(const Camera& camera, int width, int height) {
    Canvas::ForceUpdateCanvases();
    Collector out;
    const Rect view(0, 0, static_cast<float>(width), static_cast<float>(height));
    // Takes just the canvases tied to this very camera, which Screen leaves out; immediate-mode
    // controls are not included.
    for (const DrawnGraphic& d : UiDrawList::Current())
        if (d.sortingCanvas && d.sortingCanvas->textureCamera() == &camera) AddGraphic(out, *d.graphic, view);
    return std::move(out.quads);
}

std::vector<UiQuad> UiQuads::Label(std::string_view text, int fontSize, Color color, Vector2 at,
                                   Vector2& size) {
    const std::vector<TextLine> lines = PlainLines(text, fontSize);
    size = {};
    for (const TextLine& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    Collector out;
    const Rect r(at, size);
    // A glyph may reach past its line's box (a bearing, a descender): the picture it goes into cuts it.
    const float reach = static_cast<float>(fontSize);
    out.SetClip(Rect(r.x - reach, r.y - reach, r.width + 2 * reach, r.height + 2 * reach));
    AddLines(out, lines, {kPlainFont, fontSize, FontStyle::Normal, 1.0f, TextAnchor::LowerLeft}, r, color,
             1.0f, std::nullopt);
    return std::move(out.quads);
}

}  // namespace engine
