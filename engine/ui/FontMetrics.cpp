#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {

std::shared_ptr<const FontMetrics>& Installed() {
    static std::shared_ptr<const FontMetrics> metrics = std::make_shared<HeadlessFontMetrics>();
    return metrics;
}

}  // namespace

const FontMetrics& FontMetrics::current() { return *Installed(); }

void FontMetrics::Set(std::shared_ptr<const FontMetrics> metrics) {
    Installed() = metrics ? std::move(metrics) : std::make_shared<HeadlessFontMetrics>();
}

float HeadlessFontMetrics::Advance(std::string_view, int fontSize, FontStyle style, char32_t c) const {
    float width = static_cast<float>(fontSize) * (c >= 0x1100 ? 1.0f : 0.5f);
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    return bold ? width * 1.1f : width;
}

float HeadlessFontMetrics::LineHeight(std::string_view, int fontSize, FontStyle) const {
    return static_cast<float>(fontSize) * 1.2f;
}

}  // namespace engine
