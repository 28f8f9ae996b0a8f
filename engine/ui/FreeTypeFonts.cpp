/*
 * Measures text with HarfBuzz and draws its glyphs with FreeType, from the same font files. Load
 * binds both libraries, opens four Latin faces and one CJK face, and gives up on all of them if
 * one fails. Measuring and drawing both ask Faces::For which face has a character, so the two
 * agree on the face and on any made-up bold or slant. One mutex guards the faces and the glyph
 * cache; Faces::For and Rasterise do not take it themselves, so their callers hold it.
 */
#include "engine/ui/FreeTypeFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

namespace engine {
namespace {

// FreeType and HarfBuzz, and the libraries they need, are opened when the fonts are first loaded:
// only a drawn frame reads them, and a headless run no longer loads them at start-up.
struct Libraries {
    // Each pointer takes its type from the library's own header and bears the function's name, so
    // calls read as usual with Lib() in front. They stay null until bound, so error has to be
    // checked before the first call.
    decltype(&::FT_Init_FreeType) FT_Init_FreeType = nullptr;
    decltype(&::FT_Done_FreeType) FT_Done_FreeType = nullptr;
    decltype(&::FT_New_Face) FT_New_Face = nullptr;
    decltype(&::FT_Done_Face) FT_Done_Face = nullptr;
    decltype(&::FT_Get_Char_Index) FT_Get_Char_Index = nullptr;
    decltype(&::FT_Set_Pixel_Sizes) FT_Set_Pixel_Sizes = nullptr;
    decltype(&::FT_Load_Glyph) FT_Load_Glyph = nullptr;
    decltype(&::FT_Outline_EmboldenXY) FT_Outline_EmboldenXY = nullptr;
    decltype(&::FT_Outline_Transform) FT_Outline_Transform = nullptr;
    decltype(&::FT_Render_Glyph) FT_Render_Glyph = nullptr;
    decltype(&::hb_blob_create_from_file) hb_blob_create_from_file = nullptr;
    decltype(&::hb_blob_destroy) hb_blob_destroy = nullptr;
    decltype(&::hb_face_create) hb_face_create = nullptr;
    decltype(&::hb_face_destroy) hb_face_destroy = nullptr;
    decltype(&::hb_face_get_upem) hb_face_get_upem = nullptr;
    decltype(&::hb_face_get_glyph_count) hb_face_get_glyph_count = nullptr;
    decltype(&::hb_font_create) hb_font_create = nullptr;
    decltype(&::hb_font_destroy) hb_font_destroy = nullptr;
    decltype(&::hb_font_get_face) hb_font_get_face = nullptr;
    decltype(&::hb_ot_font_set_funcs) hb_ot_font_set_funcs = nullptr;
    decltype(&::hb_buffer_create) hb_buffer_create = nullptr;
    decltype(&::hb_buffer_destroy) hb_buffer_destroy = nullptr;
    decltype(&::hb_buffer_clear_contents) hb_buffer_clear_contents = nullptr;
    decltype(&::hb_buffer_add_utf32) hb_buffer_add_utf32 = nullptr;
    decltype(&::hb_buffer_guess_segment_properties) hb_buffer_guess_segment_properties = nullptr;
    decltype(&::hb_shape) hb_shape = nullptr;
    decltype(&::hb_buffer_get_glyph_infos) hb_buffer_get_glyph_infos = nullptr;
    decltype(&::hb_buffer_get_glyph_positions) hb_buffer_get_glyph_positions = nullptr;
    std::string error;  // why they cannot be used; empty when they can
};

// Never destroyed: faces may be closed through it when the program ends.
const Libraries& Lib() {
    // A static local is initialised once even when several threads arrive together.
    static const Libraries* const libraries = new Libraries([] {
        Libraries f;
        // Plain function pointers are copied out of these two local objects and called long after
        // they are gone, so the code depends on the libraries staying loaded.
        SharedLibrary freetype("libfreetype.so.6");
        SharedLibrary harfbuzz("libharfbuzz.so.0");
        freetype.Bind(f.FT_Init_FreeType, "FT_Init_FreeType");
        freetype.Bind(f.FT_Done_FreeType, "FT_Done_FreeType");
        freetype.Bind(f.FT_New_Face, "FT_New_Face");
        freetype.Bind(f.FT_Done_Face, "FT_Done_Face");
        freetype.Bind(f.FT_Get_Char_Index, "FT_Get_Char_Index");
        freetype.Bind(f.FT_Set_Pixel_Sizes, "FT_Set_Pixel_Sizes");
        freetype.Bind(f.FT_Load_Glyph, "FT_Load_Glyph");
        freetype.Bind(f.FT_Outline_EmboldenXY, "FT_Outline_EmboldenXY");
        freetype.Bind(f.FT_Outline_Transform, "FT_Outline_Transform");
        freetype.Bind(f.FT_Render_Glyph, "FT_Render_Glyph");
        harfbuzz.Bind(f.hb_blob_create_from_file, "hb_blob_create_from_file");
        harfbuzz.Bind(f.hb_blob_destroy, "hb_blob_destroy");
        harfbuzz.Bind(f.hb_face_create, "hb_face_create");
        harfbuzz.Bind(f.hb_face_destroy, "hb_face_destroy");
        harfbuzz.Bind(f.hb_face_get_upem, "hb_face_get_upem");
        harfbuzz.Bind(f.hb_face_get_glyph_count, "hb_face_get_glyph_count");
        harfbuzz.Bind(f.hb_font_create, "hb_font_create");
        harfbuzz.Bind(f.hb_font_destroy, "hb_font_destroy");
        harfbuzz.Bind(f.hb_font_get_face, "hb_font_get_face");
        harfbuzz.Bind(f.hb_ot_font_set_funcs, "hb_ot_font_set_funcs");
        harfbuzz.Bind(f.hb_buffer_create, "hb_buffer_create");
        harfbuzz.Bind(f.hb_buffer_destroy, "hb_buffer_destroy");
        harfbuzz.Bind(f.hb_buffer_clear_contents, "hb_buffer_clear_contents");
        harfbuzz.Bind(f.hb_buffer_add_utf32, "hb_buffer_add_utf32");
        harfbuzz.Bind(f.hb_buffer_guess_segment_properties, "hb_buffer_guess_segment_properties");
        harfbuzz.Bind(f.hb_shape, "hb_shape");
        harfbuzz.Bind(f.hb_buffer_get_glyph_infos, "hb_buffer_get_glyph_infos");
        harfbuzz.Bind(f.hb_buffer_get_glyph_positions, "hb_buffer_get_glyph_positions");
        // When both libraries fail, FreeType's error is the one kept.
        f.error = freetype.ok() ? harfbuzz.error() : freetype.error();
        return f;
    }());
    return *libraries;
}

// The same factor as the headless metric's, so line heights do not change when one metric replaces
// the other.
constexpr float kLineHeight = 1.2f;
// A made-up bold is this part of the size wider, as FreeType's own emboldening makes it.
constexpr float kSyntheticBold = 1.0f / 24.0f;

bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }

// One font face opened twice: ft draws its glyphs, hb measures them. Both must come from the same
// file and index, or the widths would not fit the drawn shapes. unitsPerEm turns HarfBuzz's design
// units into font sizes.
struct Face {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    float unitsPerEm = 1000.0f;
};

}  // namespace

// What one loaded set of fonts owns. Cached glyphs are handed out by pointer: an unordered_map
// keeps its elements in place when it grows, and nothing here erases one, so the pointers last as
// long as this object.
struct FreeTypeFonts::Faces {
    FT_Library library = nullptr;
    std::array<Face, 4> latin;  // by FontStyle
    Face cjk;
    float ascentShare = 0.8f;  // of a line, above the baseline
    std::mutex mutex;          // FreeType faces and the glyph cache are not safe across threads
    std::unordered_map<std::uint64_t, GlyphImage> glyphs;

    ~Faces() {
        // Also runs for a half-loaded set, so null handles are skipped. The faces are closed
        // before their library, because FT_Done_FreeType would free the remaining ones itself and
        // leave the handles dangling.
        for (Face* f : {&latin[0], &latin[1], &latin[2], &latin[3], &cjk}) {
            if (f->hb) Lib().hb_font_destroy(f->hb);
            if (f->ft) Lib().FT_Done_Face(f->ft);
        }
        if (library) Lib().FT_Done_FreeType(library);
    }

    // The face that draws the character in the style, and whether its bold or slant is made up.
    const Face& For(char32_t c, FontStyle style, bool& fakeBold, bool& fakeItalic) const {
        const Face& own = latin[static_cast<size_t>(style)];
        fakeBold = fakeItalic = false;
        // Index 0 means the face lacks the character. The style's own face wins when it has the
        // character and also when neither face does, so the missing box comes from the Latin face
        // with no made-up style. The CJK face has a single weight, so its bold and slant have to
        // be made up.
        if (Lib().FT_Get_Char_Index(own.ft, c) != 0 || Lib().FT_Get_Char_Index(cjk.ft, c) == 0) return own;
        fakeBold = IsBold(style);
        fakeItalic = IsItalic(style);
        return cjk;
    }
};

namespace {

// Opens one face of a file in both libraries. On failure it sets error and may leave the face
// partly filled; the handles already stored are released by ~Faces.
bool Open(FT_Library library, const std::filesystem::path& file, int index, Face& face, std::string& error) {
    if (Lib().FT_New_Face(library, file.c_str(), index, &face.ft) != 0) {
        // Kept null so that ~Faces does not close a face that never opened.
        face.ft = nullptr;
        error = "FreeType cannot open it";
        return false;
    }
    hb_blob_t* blob = Lib().hb_blob_create_from_file(file.c_str());
    hb_face_t* hbFace = Lib().hb_face_create(blob, static_cast<unsigned int>(index));
    // HarfBuzz counts references: the face keeps the blob and the font keeps the face. Dropping
    // the local references here and below leaves face.hb as the one handle to destroy.
    Lib().hb_blob_destroy(blob);
    face.hb = Lib().hb_font_create(hbFace);
    face.unitsPerEm = static_cast<float>(Lib().hb_face_get_upem(hbFace));
    Lib().hb_face_destroy(hbFace);
    // Advances now come from the font's own tables through HarfBuzz. A new font's scale is its
    // units per em, so results are in design units and do not depend on the pixel size last set in
    // FreeType.
    Lib().hb_ot_font_set_funcs(face.hb);
    // HarfBuzz reports a bad file by returning an empty object, not null, so a glyph count of zero
    // is how its failure shows. Zero units per em means FreeType found no scalable outlines.
    if (face.ft->units_per_EM == 0 || Lib().hb_face_get_glyph_count(Lib().hb_font_get_face(face.hb)) == 0) {
        error = "it holds no scalable glyphs";
        return false;
    }
    return true;
}

// The collection's Korean face: Hangul drawn as Korean readers expect it.
int KoreanFaceIndex(FT_Library library, const std::filesystem::path& file) {
    FT_Face probe = nullptr;
    // A negative index opens the file just to learn how many faces it holds.
    if (Lib().FT_New_Face(library, file.c_str(), -1, &probe) != 0) return -1;
    const FT_Long count = probe->num_faces;
    Lib().FT_Done_Face(probe);
    for (FT_Long i = 0; i < count; ++i) {
        if (Lib().FT_New_Face(library, file.c_str(), i, &probe) != 0) continue;
        // Matched by family name, so the order of faces inside the collection does not matter. A
        // face that does not open is passed over, and -1 is returned when none matches.
        const bool korean = probe->family_name && std::string_view(probe->family_name) == "Noto Sans CJK KR";
        Lib().FT_Done_Face(probe);
        if (korean) return static_cast<int>(i);
    }
    return -1;
}

// Packs the character into the low 32 bits, the size into the next 16 and the style above them.
// Bold (1) at 20 pixels for 'A' (0x41) gives 0x0001001400000041. Sizes above 0xFFFF would share
// keys, which is why Glyph clamps first.
std::uint64_t GlyphKey(FontStyle style, int pixelSize, char32_t c) {
    return static_cast<std::uint64_t>(c) | static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32 |
           static_cast<std::uint64_t>(style) << 48;
}

// Draws one glyph and copies it out of FreeType. If sizing, loading or rendering fails, the image
// comes back with zero width and height but with missing already set. A blank character such as a
// space normally ends up without pixels too.
GlyphImage Rasterise(const Face& face, int pixelSize, char32_t c, bool fakeBold, bool fakeItalic) {
    GlyphImage image;
    const FT_UInt index = Lib().FT_Get_Char_Index(face.ft, c);
    image.missing = index == 0;
    // A width of 0 means the same as the height. Embedded bitmaps are refused so that there is an
    // outline to embolden or slant.
    if (Lib().FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        Lib().FT_Load_Glyph(face.ft, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return image;
    FT_GlyphSlot slot = face.ft->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (fakeBold) {
            // Outline coordinates are in 64ths of a pixel: at 24 pixels the strength is 24 * 64 /
            // 24 = 64, one whole pixel. Advances adds the same share of the size to the width.
            const auto strength =
                static_cast<FT_Pos>(std::lround(static_cast<float>(pixelSize) * 64.0f * kSyntheticBold));
            Lib().FT_Outline_EmboldenXY(&slot->outline, strength, strength);
        }
        if (fakeItalic) {
            // FreeType matrices are 16.16 fixed point, so 0x10000 is 1 and 0x0366A about 0.21: a
            // point 10 pixels above the baseline moves about 2.1 to the right, and the baseline
            // stays put.
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
            Lib().FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    // Has to follow the reshaping, since it turns the outline into the slot's bitmap. The next
    // glyph loaded in this face overwrites that slot, so the pixels are copied out below.
    if (Lib().FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return image;
    const FT_Bitmap& bitmap = slot->bitmap;
    image.width = static_cast<int>(bitmap.width);
    image.height = static_cast<int>(bitmap.rows);
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.coverage.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int row = 0; row < image.height; ++row) {
        // Rows in FreeType's bitmap are pitch bytes apart, which can be more than the width; the
        // copy packs them with no gaps.
        const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(from, from + image.width,
                  image.coverage.begin() + static_cast<std::ptrdiff_t>(row) * image.width);
    }
    return image;
}

}  // namespace

FreeTypeFonts::FreeTypeFonts(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}
// Defaulted here, where Faces is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
FreeTypeFonts::~FreeTypeFonts() = default;

// Loads everything or returns null. On each early return after faces is made, its destructor
// closes whatever had been opened by then.
std::shared_ptr<FreeTypeFonts> FreeTypeFonts::Load(const std::filesystem::path& folder) {
    if (const std::string& error = Lib().error; !error.empty()) {
        Log::Error("[Font] {}; texts are drawn in the pixel font", error);
        return nullptr;
    }
    auto faces = std::make_unique<Faces>();
    if (Lib().FT_Init_FreeType(&faces->library) != 0) {
        // Kept null so that ~Faces does not shut down a library that never started.
        faces->library = nullptr;
        Log::Error("[Font] FreeType does not start; texts are drawn in the pixel font");
        return nullptr;
    }
    // In the order of FontStyle, because Faces::For uses the style as the index into the faces
    // opened from this list.
    static constexpr std::array<const char*, 4> latin{"NotoSans-Regular.ttf", "NotoSans-Bold.ttf",
                                                      "NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf"};
    const std::filesystem::path cjk = folder / "NotoSansCJK-Regular.ttc";
    std::string error;
    std::filesystem::path failed;
    // Stops at the first file that fails, so error and failed describe the same one.
    for (size_t i = 0; i < latin.size() && error.empty(); ++i)
        if (!Open(faces->library, folder / latin[i], 0, faces->latin[i], error)) failed = folder / latin[i];
    if (error.empty()) {
        const int korean = KoreanFaceIndex(faces->library, cjk);
        if (korean < 0)
            error = "it is missing or has no face \"Noto Sans CJK KR\"";
        else
            Open(faces->library, cjk, korean, faces->cjk, error);
        if (!error.empty()) failed = cjk;
    }
    if (!error.empty()) {
        Log::Error("[Font] cannot load \"{}\": {}; texts are drawn in the pixel font", failed.string(),
                   error);
        return nullptr;
    }
    // The regular face sets the baseline for all styles, so mixed styles line up. FreeType's
    // descender is negative below the baseline, hence the sign change: an ascender of 900 and a
    // descender of -300 would give 900 / 1200 = 0.75. If the sum is not positive, the default
    // share stays.
    const FT_Face regular = faces->latin[0].ft;
    const float ascender = static_cast<float>(regular->ascender);
    const float descender = static_cast<float>(-regular->descender);
    if (ascender + descender > 0.0f) faces->ascentShare = ascender / (ascender + descender);
    // The constructor is private, out of reach of make_shared.
    return std::shared_ptr<FreeTypeFonts>(new FreeTypeFonts(std::move(faces)));
}

// Measured as a run of one, so it has no kerning with neighbours; adding these up can differ from
// what Advances gives for the whole run.
float FreeTypeFonts::Advance(std::string_view font, int fontSize, FontStyle style, char32_t c) const {
    float advance = 0.0f;
    Advances(font, fontSize, style, std::u32string_view(&c, 1), std::span(&advance, 1));
    return advance;
}

void FreeTypeFonts::Advances(std::string_view, int fontSize, FontStyle style, std::u32string_view run,
                             std::span<float> advances) const {
    // Cleared first because the widths below are added up; entries past the end of the run stay 0.
    std::fill(advances.begin(), advances.end(), 0.0f);
    const size_t count = std::min(run.size(), advances.size());
    // Ligatures off: every character keeps a glyph of its own, so a line breaks between any two.
    static const hb_feature_t features[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                            {HB_TAG('c', 'l', 'i', 'g'), 0, 0, HB_FEATURE_GLOBAL_END}};
    const float size = static_cast<float>(fontSize);
    std::lock_guard lock(faces_->mutex);
    hb_buffer_t* buffer = Lib().hb_buffer_create();
    for (size_t start = 0; start < count;) {
        // Each stretch of characters one face draws is shaped as one run.
        bool fakeBold = false, fakeItalic = false;
        const Face& face = faces_->For(run[start], style, fakeBold, fakeItalic);
        size_t end = start + 1;
        // Grows the stretch while For returns the same face object. The style is the same
        // throughout, so the flags found for the first character hold for the whole stretch, and b
        // and i are discarded. There is no kerning across two stretches.
        for (bool b = false, i = false; end < count && &faces_->For(run[end], style, b, i) == &face;) ++end;
        Lib().hb_buffer_clear_contents(buffer);
        // The stretch is handed over as a text of its own, so HarfBuzz numbers its clusters from
        // 0; adding start below leads back to the place in the run.
        Lib().hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(run.data() + start),
                                  static_cast<int>(end - start), 0, static_cast<int>(end - start));
        // Shaping needs a direction and script, which are guessed from the characters.
        Lib().hb_buffer_guess_segment_properties(buffer);
        Lib().hb_shape(face.hb, buffer, features, 2);
        unsigned int glyphs = 0;
        const hb_glyph_info_t* info = Lib().hb_buffer_get_glyph_infos(buffer, &glyphs);
        const hb_glyph_position_t* position = Lib().hb_buffer_get_glyph_positions(buffer, &glyphs);
        // A cluster is the index of the character a glyph came from. Several glyphs may share one,
        // so their widths are summed; a character merged into an earlier cluster keeps 0, and the
        // total still holds. An x_advance of 600 at 1000 units per em and size 20 adds 12.
        for (unsigned int g = 0; g < glyphs; ++g)
            advances[start + info[g].cluster] +=
                static_cast<float>(position[g].x_advance) * size / face.unitsPerEm;
        if (fakeBold)
            for (size_t i = start; i < end; ++i) advances[i] += size * kSyntheticBold;
        start = end;
    }
    Lib().hb_buffer_destroy(buffer);
}

float FreeTypeFonts::LineHeight(std::string_view, int fontSize, FontStyle) const {
    return static_cast<float>(fontSize) * kLineHeight;
}

float FreeTypeFonts::Ascent(std::string_view font, int fontSize, FontStyle style) const {
    return LineHeight(font, fontSize, style) * faces_->ascentShare;
}

const GlyphImage* FreeTypeFonts::Glyph(std::string_view, int pixelSize, FontStyle style, char32_t c) const {
    // The upper bound is the largest size GlyphKey can hold; the lower one keeps zero and negative
    // sizes away from FreeType.
    pixelSize = std::clamp(pixelSize, 1, 0xFFFF);
    std::lock_guard lock(faces_->mutex);
    // One lookup both finds the glyph and reserves its place. Images that failed to draw are
    // cached as well, so they are not tried again.
    auto [at, added] = faces_->glyphs.try_emplace(GlyphKey(style, pixelSize, c));
    if (added) {
        bool fakeBold = false, fakeItalic = false;
        const Face& face = faces_->For(c, style, fakeBold, fakeItalic);
        at->second = Rasterise(face, pixelSize, c, fakeBold, fakeItalic);
    }
    // The pointer is used after the lock is released, which works because a cached image is not
    // changed once it is filled in.
    return &at->second;
}

}  // namespace engine
