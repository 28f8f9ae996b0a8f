#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A text drawn in the rectangle, measured by the installed font metrics. Wrapped text breaks at
// the rectangle's width; truncated text shows only the lines that fit its height. Best fit
// shrinks the font size (down to the minimum) until the text fits. The preferred width is the
// widest line unwrapped; the preferred height is that of the text wrapped at the current width.
class Text : public Graphic, public ILayoutElement {
  public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    static constexpr std::array<std::string_view, 2> HorizontalWrapModeNames{"Wrap", "Overflow"};
    enum class VerticalWrapMode { Truncate, Overflow };
    static constexpr std::array<std::string_view, 2> VerticalWrapModeNames{"Truncate", "Overflow"};

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value) { bestFit_ = value; }
    int resizeTextMinSize() const { return bestFitMin_; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextSizes(int minSize, int maxSize) {
        bestFitMin_ = minSize;
        bestFitMax_ = maxSize;
    }

    // The characters shown, tags removed.
    std::string plainText() const { return TextGenerator::StripTags(text_); }
    // The lines as drawn in the current rectangle: wrapped, best-fitted and truncated.
    std::vector<TextLine> lines() const;
    // The font size drawn with (the best fit's when on).
    int drawnFontSize() const;
    // More lines than the rectangle shows.
    bool isTruncated() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    void Fields(FieldVisitor& v) override;

  private:
    TextSettings Settings(int fontSize, float wrapWidth) const;
    std::vector<TextLine> Layout(int fontSize) const;
    float wrapWidth() const;
    static float Height(const std::vector<TextLine>& lines);
    void Changed();

    std::string text_;
    std::string font_ = "Default";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
};

}  // namespace engine
