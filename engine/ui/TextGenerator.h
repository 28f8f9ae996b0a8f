#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

struct TextGlyph {
    char32_t code = 0;
    std::optional<Color> color;  // from a colour tag; otherwise the text's own colour
    FontStyle style = FontStyle::Normal;
    int fontSize = 0;
    float x = 0;  // from the line's start
    float advance = 0;
};

struct TextLine {
    std::vector<TextGlyph> glyphs;
    float width = 0;
    float height = 0;
};

struct TextSettings {
    std::string_view font;
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Wraps lines longer than this width; 0 or less does not wrap.
    float wrapWidth = 0.0f;
};

// Breaks a text into lines of measured glyphs. With rich text on, the tags <color=#RRGGBB[AA]> or
// <color=name>, <b>, <i> and <size=N> and their closing tags change the glyphs between them;
// anything else in angle brackets is shown as written. Lines break at line breaks and, when
// wrapping, after spaces or around characters of the wide scripts, or inside a word too long for
// a line.
class TextGenerator {
  public:
    static std::vector<TextLine> Generate(std::string_view text, const TextSettings& settings,
                                          const FontMetrics& metrics);
    // The characters a text shows, tags removed.
    static std::string StripTags(std::string_view text);
    static std::u32string DecodeUtf8(std::string_view text);
    static std::string EncodeUtf8(std::u32string_view text);
    // A colour tag's value: "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue, white, black, yellow,
    // cyan, magenta, grey, orange).
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
