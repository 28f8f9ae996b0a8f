#pragma once
#include <filesystem>
#include <memory>

#include "engine/ui/FontMetrics.h"

namespace engine {

// The UI's faces, drawn by FreeType and shaped by HarfBuzz: Noto Sans in its four styles for the
// scripts it covers, and the Korean face of Noto Sans CJK for the rest (Hangul, kana, Han), made
// bold or slanted where a style asks. Every font name draws in these faces. Lines are 1.2 font
// sizes tall, as the layouts were made for, with the baseline where Noto Sans puts it in such a
// line. Safe to call from any thread.
class FreeTypeFonts : public FontMetrics {
  public:
    // The folder's NotoSans-{Regular,Bold,Italic,BoldItalic}.ttf and NotoSansCJK-Regular.ttc; null,
    // with one log line, when one of them is missing or does not load.
    static std::shared_ptr<FreeTypeFonts> Load(const std::filesystem::path& folder);
    ~FreeTypeFonts() override;

    float Advance(std::string_view font, int fontSize, FontStyle style, char32_t character) const override;
    void Advances(std::string_view font, int fontSize, FontStyle style, std::u32string_view run,
                  std::span<float> advances) const override;
    float LineHeight(std::string_view font, int fontSize, FontStyle style) const override;
    float Ascent(std::string_view font, int fontSize, FontStyle style) const override;
    bool IsDynamic(std::string_view) const override { return true; }
    const GlyphImage* Glyph(std::string_view font, int pixelSize, FontStyle style,
                            char32_t character) const override;

    struct Faces;

  private:
    explicit FreeTypeFonts(std::unique_ptr<Faces> faces);
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine
