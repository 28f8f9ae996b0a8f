#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
inline constexpr std::array<std::string_view, 4> FontStyleNames{"Normal", "Bold", "Italic", "BoldAndItalic"};

// A number no glyph image has had before in this process.
std::uint64_t NewGlyphSerial();

// A glyph's coverage at one pixel size: one byte a pixel, rows top first, placed `left` pixels
// right of the pen and `top` pixels above the baseline. `missing` marks the font's empty box,
// drawn where no face has the character. `serial` tells apart images that may share an address
// over time (a GPU copy of the coverage is keyed by it).
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool missing = false;
    std::vector<std::uint8_t> coverage;
    std::uint64_t serial = NewGlyphSerial();
};

// How wide characters are and how tall lines are, for laying out text, and the glyphs that draw
// them. Layout and drawing read the same metric, so a text measured to fit is drawn to fit.
class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    virtual float Advance(std::string_view font, int fontSize, FontStyle style, char32_t character) const = 0;
    // The advance of each character of a run in one font, size and style, shaped as a whole (so
    // kerning counts); `advances` has the run's size. Unshaped, each character's own advance.
    virtual void Advances(std::string_view font, int fontSize, FontStyle style, std::u32string_view run,
                          std::span<float> advances) const;
    virtual float LineHeight(std::string_view font, int fontSize, FontStyle style) const = 0;
    // How far below a line's top its baseline sits.
    virtual float Ascent(std::string_view font, int fontSize, FontStyle style) const;
    // A dynamic font draws its glyphs at any size; a bitmap font has the sizes it was made with.
    virtual bool IsDynamic(std::string_view font) const = 0;
    // The character's glyph drawn `pixelSize` pixels tall, or null when this metric has no faces
    // (the renderer then draws its pixel font). The image lives as long as the metric.
    virtual const GlyphImage* Glyph(std::string_view font, int pixelSize, FontStyle style,
                                    char32_t character) const;

    // The metric installed with Set; without one, the content's fonts (Font/ under the content
    // root, loaded on first use) where this host draws its frames, and the headless metric where
    // it draws none, so a headless run never opens a font.
    static const FontMetrics& current();
    // Null goes back to the choice above.
    static void Set(std::shared_ptr<const FontMetrics> metrics);
};

// A deterministic metric for headless runs: any font, every character half the font size wide,
// characters of the wide scripts (from U+1100: Hangul, kana, CJK) a whole font size, bold ones a
// tenth wider; lines 1.2 font sizes tall. Every font is dynamic: the pixel font scales to any size.
class HeadlessFontMetrics : public FontMetrics {
  public:
    float Advance(std::string_view font, int fontSize, FontStyle style, char32_t character) const override;
    float LineHeight(std::string_view font, int fontSize, FontStyle style) const override;
    bool IsDynamic(std::string_view) const override { return true; }
};

}  // namespace engine
