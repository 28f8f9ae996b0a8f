/*
 * Picks the metric that text layout and drawing share, and supplies the plain fallbacks. current()
 * prefers what Set installed; failing that, it takes the content root's fonts once the screen has
 * drawn, and the headless metric before then. The base class measures a run character by character
 * and has no glyph images, so a metric with real faces overrides both.
 */
#include "engine/ui/FontMetrics.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/FreeTypeFonts.h"

namespace engine {
namespace {

// Held inside a function, so it exists from the first call, whatever order static objects are
// built in.
std::shared_ptr<const FontMetrics>& Installed() {
    static std::shared_ptr<const FontMetrics> metrics;
    return metrics;
}

const FontMetrics& Headless() {
    static const HeadlessFontMetrics metrics;
    return metrics;
}

// Each content root's fonts load once, on the first drawn text; a root without them falls back to
// the headless metric, with one log line.
const FontMetrics& ContentFonts(const std::filesystem::path& root) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<const FontMetrics>> loaded;
    std::lock_guard lock(mutex);
    auto it = loaded.find(root);
    // A failed load is stored as a null entry, so that root is neither tried nor logged again.
    if (it == loaded.end()) it = loaded.emplace(root, FreeTypeFonts::Load(root / "Font")).first;
    return it->second ? *it->second : Headless();
}

}  // namespace

std::uint64_t NewGlyphSerial() {
    static std::atomic<std::uint64_t> serials{0};
    // Counting starts at 1, so 0 is never handed out.
    return ++serials;
}

void FontMetrics::Advances(std::string_view font, int fontSize, FontStyle style, std::u32string_view run,
                           std::span<float> advances) const {
    for (size_t i = 0; i < run.size() && i < advances.size(); ++i)
        advances[i] = Advance(font, fontSize, style, run[i]);
}

float FontMetrics::Ascent(std::string_view font, int fontSize, FontStyle style) const {
    return LineHeight(font, fontSize, style) * 0.8f;
}

const GlyphImage* FontMetrics::Glyph(std::string_view, int, FontStyle, char32_t) const { return nullptr; }

const FontMetrics& FontMetrics::current() {
    if (const auto& metrics = Installed()) return *metrics;
    return Screen::framesDrawn() ? ContentFonts(Resources::contentRoot()) : Headless();
}

void FontMetrics::Set(std::shared_ptr<const FontMetrics> metrics) { Installed() = std::move(metrics); }

float HeadlessFontMetrics::Advance(std::string_view, int fontSize, FontStyle style, char32_t c) const {
    // At size 20, 'A' is 10 wide and 11 in bold; U+AC00 is 20 wide and 22 in bold.
    float width = static_cast<float>(fontSize) * (c >= 0x1100 ? 1.0f : 0.5f);
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    return bold ? width * 1.1f : width;
}

float HeadlessFontMetrics::LineHeight(std::string_view, int fontSize, FontStyle) const {
    return static_cast<float>(fontSize) * 1.2f;
}

}  // namespace engine
