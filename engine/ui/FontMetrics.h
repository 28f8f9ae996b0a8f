#pragma once
#include <array>
#include <memory>
#include <string_view>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
inline constexpr std::array<std::string_view, 4> FontStyleNames{"Normal", "Bold", "Italic", "BoldAndItalic"};

// How wide characters are and how tall lines are, for laying out text. The host has no font
// renderer; the headless metric below stands in, and a real one can be installed.
class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    virtual float Advance(std::string_view font, int fontSize, FontStyle style, char32_t character) const = 0;
    virtual float LineHeight(std::string_view font, int fontSize, FontStyle style) const = 0;
    // A dynamic font draws its glyphs at any size; a bitmap font has the sizes it was made with.
    virtual bool IsDynamic(std::string_view font) const = 0;

    static const FontMetrics& current();
    // Null puts the headless metric back.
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
