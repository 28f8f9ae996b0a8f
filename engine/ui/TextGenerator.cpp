/*
 * Turns UTF-8 text with simple tags into lines of placed glyphs. Generate decodes the text, lets
 * Style resolve the tags into one styled character per visible one, has Advances measure these,
 * and then breaks them into lines that Finish measures and stores. The styled characters and their
 * advances share the same indices. StripTags uses the same Style pass and keeps just the
 * characters.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace engine {
namespace {

// One character to show, with its tags already resolved; color stays empty when no colour tag is
// open.
struct StyledChar {
    char32_t code;
    std::optional<Color> color;
    FontStyle style;
    int fontSize;
};

// The tags open at the current character. Bold and italic are counts, so an inner closing tag does
// not end an outer one; colours and sizes are stacks, so closing one brings back the one around
// it.
struct StyleStack {
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
    std::vector<int> sizes;

    FontStyle style(FontStyle base) const {
        // Tags add to the base style and cannot take from it: an italic tag in bold text gives
        // BoldAndItalic.
        bool b = bold > 0 || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
        bool i = italic > 0 || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
        return b && i ? FontStyle::BoldAndItalic
               : b    ? FontStyle::Bold
               : i    ? FontStyle::Italic
                      : FontStyle::Normal;
    }
};

// Applies the tag when it is one of ours; false leaves it to be shown as text.
bool ApplyTag(std::string_view tag, StyleStack& s) {
    if (tag == "b") return ++s.bold, true;
    // The count stops at 0, so a stray closing tag does not cancel the next opening one.
    if (tag == "/b") return s.bold = std::max(0, s.bold - 1), true;
    if (tag == "i") return ++s.italic, true;
    if (tag == "/i") return s.italic = std::max(0, s.italic - 1), true;
    if (tag == "/color") {
        if (!s.colors.empty()) s.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!s.sizes.empty()) s.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        // Quotes around the value are optional, but count only as a pair.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        auto c = TextGenerator::ParseColor(value);
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("size=")) {
        int size = 0;
        std::string_view value = tag.substr(5);
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value must be a number above 0: "20" is taken, while "20px", "0" and "-5"
        // leave the tag visible as text.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return false;
        s.sizes.push_back(size);
        return true;
    }
    return false;
}

std::vector<StyledChar> Style(std::u32string_view text, const TextSettings& settings) {
    std::vector<StyledChar> out;
    StyleStack stack;
    for (size_t i = 0; i < text.size(); ++i) {
        if (settings.richText && text[i] == U'<') {
            // A '<' without a later '>' is plain text. When the tag is refused, just the '<' is
            // output and the scan goes on behind it, so "<<b>x" shows "<x" with a bold x.
            size_t close = text.find(U'>', i);
            if (close != std::u32string_view::npos) {
                std::string tag = TextGenerator::EncodeUtf8(text.substr(i + 1, close - i - 1));
                if (ApplyTag(tag, stack)) {
                    // Lands on the '>', and the loop's increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        std::optional<Color> color;
        if (!stack.colors.empty()) color = stack.colors.back();
        int size = stack.sizes.empty() ? settings.fontSize : stack.sizes.back();
        out.push_back({text[i], color, stack.style(settings.style), size});
    }
    return out;
}

// A line may break before or after these characters without a space.
bool IsWide(char32_t c) { return c >= 0x1100; }

float LineHeightOf(const TextLine& line, const TextSettings& s, const FontMetrics& m) {
    // Starting from the base font gives an empty line its height and keeps smaller glyphs from
    // lowering the line. Larger ones raise it: heights of 16 and 24 with a spacing of 1.5 give 36.
    float height = m.LineHeight(s.font, s.fontSize, s.style);
    for (const TextGlyph& g : line.glyphs)
        height = std::max(height, m.LineHeight(s.font, g.fontSize, g.style));
    return height * s.lineSpacing;
}

// Closes a line, moves it into the list and leaves an empty one for the caller to fill. The caller
// must reset its own x.
void Finish(TextLine& line, std::vector<TextLine>& lines, const TextSettings& s, const FontMetrics& m) {
    // Trailing spaces of a wrapped line take no room.
    while (!line.glyphs.empty() && line.glyphs.back().code == U' ') line.glyphs.pop_back();
    line.width = line.glyphs.empty() ? 0.0f : line.glyphs.back().x + line.glyphs.back().advance;
    line.height = LineHeightOf(line, s, m);
    lines.push_back(std::move(line));
    line = TextLine{};
}

// The index in the line from which glyphs move to the next line, or the line's size for none.
size_t BreakPoint(const TextLine& line, char32_t next) {
    if (IsWide(next)) return line.glyphs.size();
    // Looks back for the last place to break. In "hello wor" the space is at index 5, so 6 is
    // returned and "wor" moves down. A single long word has no such place and is split before the
    // next character.
    for (size_t i = line.glyphs.size(); i > 0; --i) {
        char32_t c = line.glyphs[i - 1].code;
        if (c == U' ' || IsWide(c)) return i;
    }
    return line.glyphs.size();
}

// Each character's advance, the characters of one size and style between line breaks shaped as one run.
std::vector<float> Advances(const std::vector<StyledChar>& chars, const TextSettings& s,
                            const FontMetrics& m) {
    std::vector<float> advances(chars.size(), 0.0f);
    std::u32string run;
    for (size_t start = 0, end = 0; start < chars.size(); start = end) {
        const StyledChar& first = chars[start];
        const auto breaks = [](char32_t c) { return c == U'\n' || c == U'\r'; };
        run.clear();
        // A change of colour does not end a run, so coloured letters within a word are still
        // measured together with their neighbours.
        for (end = start; end < chars.size() && chars[end].fontSize == first.fontSize &&
                          chars[end].style == first.style && breaks(chars[end].code) == breaks(first.code);
             ++end)
            run.push_back(chars[end].code);
        // Line breaks are not measured and keep the advance of 0 they were given above.
        if (!breaks(first.code))
            m.Advances(s.font, first.fontSize, first.style, run,
                       std::span(advances).subspan(start, end - start));
    }
    return advances;
}

}  // namespace

std::vector<TextLine> TextGenerator::Generate(std::string_view text, const TextSettings& s,
                                              const FontMetrics& m) {
    std::u32string decoded = DecodeUtf8(text);
    std::vector<TextLine> lines;
    TextLine line;
    float x = 0.0f;
    const std::vector<StyledChar> chars = Style(decoded, s);
    const std::vector<float> advances = Advances(chars, s, m);
    for (size_t i = 0; i < chars.size(); ++i) {
        const StyledChar& sc = chars[i];
        // Skipping this makes "\r\n" count as one line break.
        if (sc.code == U'\r') continue;
        if (sc.code == U'\n') {
            Finish(line, lines, s, m);
            x = 0.0f;
            continue;
        }
        const float advance = advances[i];
        // With a width of 50 and advances of 10, the sixth character would end at 60 and wraps. A
        // space may hang over the edge, as Finish trims it. The check for an empty line lets a
        // character wider than the rectangle be placed instead of wrapping forever empty lines.
        if (s.wrapWidth > 0.0f && x + advance > s.wrapWidth + 0.001f && !line.glyphs.empty() &&
            sc.code != U' ') {
            size_t cut = BreakPoint(line, sc.code);
            TextLine rest;
            rest.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(cut), line.glyphs.end());
            line.glyphs.resize(cut);
            Finish(line, lines, s, m);
            line = std::move(rest);
            x = 0.0f;
            // The moved glyphs are placed again from 0 with the advances they had, and x ends
            // where the next character goes.
            for (TextGlyph& g : line.glyphs) {
                g.x = x;
                x += g.advance;
            }
        }
        line.glyphs.push_back({sc.code, sc.color, sc.style, sc.fontSize, x, advance});
        x += advance;
    }
    // The last line is stored even when empty, so empty text gives one line and a final newline
    // adds one.
    Finish(line, lines, s, m);
    return lines;
}

std::string TextGenerator::StripTags(std::string_view text) {
    TextSettings settings;
    std::u32string plain;
    for (const StyledChar& sc : Style(DecodeUtf8(text), settings)) plain.push_back(sc.code);
    return EncodeUtf8(plain);
}

std::u32string TextGenerator::DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each output character uses up at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // A byte that cannot start a character, or a sequence cut off by the end of the text,
        // becomes one replacement character. The added 1 keeps a plain byte at the very end from
        // counting as cut off.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask drops the length bits of the first byte: 0xC3 0xA9 gives 3, then 3 << 6 | 0x29,
        // which is 0xE9.
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : U'\uFFFD');
        // A broken sequence advances by a single byte, so a good character right after the bad
        // byte is not swallowed.
        i += valid ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

// The reverse of DecodeUtf8, with one to four bytes by the size of the code: 0xE9 becomes 0xC3
// 0xA9.
std::string TextGenerator::EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::optional<Color> TextGenerator::ParseColor(std::string_view value) {
    static const std::pair<std::string_view, Color> names[] = {
        {"red", Color::red()},        {"green", Color::green()}, {"blue", Color::blue()},
        {"white", Color::white()},    {"black", Color::black()}, {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}}, {"grey", Color::grey()},
        {"orange", {1, 0.647f, 0, 1}}};
    for (const auto& [name, color] : names) {
        // Names must match exactly, in lower case.
        if (value == name) return color;
    }
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    // Alpha stays 1 when the value has just six digits.
    float channels[4] = {0, 0, 0, 1};
    // Each step reads the two digits after i: "#FF8000" gives 1, 128 / 255 (about 0.5) and 0.
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        unsigned int byte = 0;
        auto [end, ec] = std::from_chars(value.data() + i + 1, value.data() + i + 3, byte, 16);
        // Both digits must be used up, so "#1G0000" is refused though its first digit is valid.
        if (ec != std::errc() || end != value.data() + i + 3) return std::nullopt;
        channels[i / 2] = static_cast<float>(byte) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace engine
