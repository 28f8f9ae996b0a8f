/*
 * Holds a text with its font settings and measures it through TextGenerator. Lines, drawn size and
 * preferred sizes are computed afresh on each call from the current rectangle, so nothing here is
 * cached. The setters that go through Changed ask for a new layout of the surrounding elements.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Changed() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Text::SetText(std::string text) {
    // Setting the same text again returns here, so repeated assignment causes no layout rebuild.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}
void Text::SetFont(std::string font) {
    font_ = std::move(font);
    Changed();
}
void Text::SetFontSize(int size) {
    fontSize_ = size;
    Changed();
}
void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Changed();
}
void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}
void Text::SetSupportRichText(bool value) {
    richText_ = value;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    horizontalOverflow_ = m;
    Changed();
}

TextSettings Text::Settings(int fontSize, float wrap) const {
    TextSettings s;
    s.font = font_;
    s.fontSize = fontSize;
    s.style = fontStyle_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.wrapWidth = wrap;
    return s;
}

float Text::wrapWidth() const {
    RectTransform* rt = rectTransform();
    if (horizontalOverflow_ != HorizontalWrapMode::Wrap || !rt) return 0.0f;
    // A wrap width of 0 means no wrapping to the generator. A rectangle without width is therefore
    // raised to 0.001, which breaks after each character instead of leaving one long line.
    return std::max(rt->rect().width, 0.001f);
}

std::vector<TextLine> Text::Layout(int fontSize) const {
    return TextGenerator::Generate(text_, Settings(fontSize, wrapWidth()), FontMetrics::current());
}

float Text::Height(const std::vector<TextLine>& lines) {
    float h = 0.0f;
    for (const TextLine& l : lines) h += l.height;
    return h;
}

int Text::drawnFontSize() const {
    RectTransform* rt = rectTransform();
    if (!bestFit_ || !rt) return fontSize_;
    Rect r = rt->rect();
    // Sizes are tried from the largest down, each with a full layout, and the first that fits
    // wins. The minimum is returned untested: with 10 and 40, sizes 40 to 11 are measured and 10
    // is the fallback. Text under a size tag keeps the tag's size throughout.
    for (int size = bestFitMax_; size > bestFitMin_; --size) {
        auto lines = Layout(size);
        float widest = 0.0f;
        for (const TextLine& l : lines) widest = std::max(widest, l.width);
        if (Height(lines) <= r.height + 0.001f && widest <= r.width + 0.001f) return size;
    }
    return bestFitMin_;
}

std::vector<TextLine> Text::lines() const {
    std::vector<TextLine> all = Layout(drawnFontSize());
    RectTransform* rt = rectTransform();
    if (verticalOverflow_ != VerticalWrapMode::Truncate || !rt) return all;
    float room = rt->rect().height + 0.001f;
    float used = 0.0f;
    size_t keep = 0;
    while (keep < all.size() && used + all[keep].height <= room) used += all[keep++].height;
    all.resize(keep);
    return all;
}

bool Text::isTruncated() const {
    return verticalOverflow_ == VerticalWrapMode::Truncate && lines().size() < Layout(drawnFontSize()).size();
}

float Text::preferredWidth() const {
    // Uses the set font size and no wrapping, so the result depends neither on best fit nor on the
    // current rectangle.
    auto lines = TextGenerator::Generate(text_, Settings(fontSize_, 0.0f), FontMetrics::current());
    float widest = 0.0f;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    return widest;
}

// Wraps at the current width, so the width must be settled before this height means anything.
float Text::preferredHeight() const { return Height(Layout(fontSize_)); }

// The visitor's text reference is defined here, below it, so the visitor need not include a panel
// type and its includers need not read Text.h to bind a text field.
void FieldVisitor::Ref(std::string_view name, Handle<Text>& v) { Ref<Text>(name, v); }

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("text", text_);
    v.Field("font", font_);
    v.Field("fontSize", fontSize_);
    v.Enum("fontStyle", fontStyle_, FontStyleNames);
    v.Field("lineSpacing", lineSpacing_);
    v.Field("richText", richText_);
    v.Enum("alignment", alignment_, TextAnchorNames);
    v.Enum("horizontalOverflow", horizontalOverflow_, HorizontalWrapModeNames);
    v.Enum("verticalOverflow", verticalOverflow_, VerticalWrapModeNames);
    v.Field("resizeTextForBestFit", bestFit_);
    v.Field("resizeTextMinSize", bestFitMin_);
    v.Field("resizeTextMaxSize", bestFitMax_);
}

}  // namespace engine
