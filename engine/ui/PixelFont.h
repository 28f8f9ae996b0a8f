#pragma once

namespace engine {

// A 3 x 5 pixel font for the screen renderer: digits, Latin letters (lower case drawn as upper
// case) and common punctuation, enough to read a screen's labels. Rows run top to bottom, '#'
// is ink.
class PixelFont {
  public:
    static constexpr int Width = 3;
    static constexpr int Height = 5;
    // The glyph's five rows, or null when the font has none (the renderer draws a box).
    static const char* const* Glyph(char32_t c);
};

}  // namespace engine
