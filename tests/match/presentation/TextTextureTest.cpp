/*
 * Checks the manager that draws a text into a texture of its own and keeps it for the next
 * request. The fixture lets a ResourceCacheManager build the managers and works on the one for
 * names, reading its label, camera and template directly. GetTexture looks in the table first and
 * builds only on a miss; Build draws each time it is called. All builds share one label and one
 * camera, so several tests check what a build leaves behind on them. The last test covers a
 * headless match, which has no such managers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/RenderTexture.h"
#include "engine/Transform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Match.h"
#include "match/flow/ResourceCacheManager.h"
#include "match/presentation/RenderTextureManager.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/World.h"

namespace {

// The headless metrics with one bitmap font.
class OneBitmapFont : public engine::HeadlessFontMetrics {
  public:
    // Any name but Bitmap counts as dynamic, so the label's own font stays so.
    bool IsDynamic(std::string_view font) const override { return font != "Bitmap"; }
};

class TextTextureTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        cache.AddTextTextureManager();
        names = cache.nameTextureMgr.get();
        ASSERT_NE(names, nullptr);
        label = names->textObject.get();
        ASSERT_NE(label, nullptr);
    }
    void TearDown() override {
        // The metrics are shared by the whole program, so the ones a test put in must go before
        // the next test measures text.
        engine::FontMetrics::Set(nullptr);
        cache.Destroy();
        WorldTest::TearDown();
    }

    // Texels with any alpha in the columns [x0, x1) of the texture.
    static int Ink(const engine::RenderTexture& t, int x0, int x1) {
        int n = 0;
        // Pixels are stored row by row with four bytes each, alpha last. In a texture 256 wide,
        // column 98 of row 0 has its alpha at 98 * 4 + 3 = 395. The casts make the product a
        // size_t before it can overflow an int.
        for (int y = 0; y < t.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) +
                                 static_cast<size_t>(x)) *
                                    4 +
                                3] > 0;
        return n;
    }

    ResourceCacheManager cache;
    RenderTextureManager* names = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(TextTextureTest, ABuiltTextureHoldsTheTextsPixelsInACopyOfTheTemplate) {
    ASSERT_NE(cache.numberTextureMgr.get(), nullptr);
    EXPECT_FALSE(names->gameObject()->activeSelf()) << "hidden until asked";

    std::shared_ptr<engine::RenderTexture> texture = names->GetTexture("Kim");
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture, names->nameTexture);
    EXPECT_EQ(texture->width(), names->nameTexture->width());
    EXPECT_EQ(texture->height(), names->nameTexture->height());
    ASSERT_TRUE(texture->hasPixels());
    // Three glyphs of the 40-point headless font, 20 wide each, centred on the 256 texels.
    EXPECT_GT(Ink(*texture, 98, 158), 100);
    // The glyphs take 3 * 20 = 60 of the 256 texels, from 98 to 158. The empty ranges begin 8
    // texels further out on both sides, which leaves room for soft edges.
    EXPECT_EQ(Ink(*texture, 0, 90), 0) << "the clear is transparent";
    EXPECT_EQ(Ink(*texture, 166, 256), 0);
    EXPECT_FALSE(names->nameTexture->hasPixels()) << "the template itself is never drawn into";

    // A build leaves its own texture active, but points the camera back at the template and hides
    // both camera and manager again.
    EXPECT_EQ(engine::RenderTexture::active(), texture);
    engine::Camera* camera = names->targetCamera.get();
    EXPECT_EQ(camera->targetTexture, names->nameTexture);
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_FALSE(names->gameObject()->activeSelf());

    std::shared_ptr<engine::RenderTexture> other = names->GetTexture("Lee Jung");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, texture);
    EXPECT_GT(Ink(*other, 0, 256), 0);
    // A second text must not draw over the first one's pixels, as callers may still hold that
    // texture.
    EXPECT_NE(other->pixels(), texture->pixels());
}

TEST_F(TextTextureTest, ATextIsBuiltOnceAndTheSameTextureReturned) {
    std::shared_ptr<engine::RenderTexture> first = names->GetTexture("Park");
    // Cleared so that a rebuild would show: drawing makes its texture the active one.
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(names->GetTexture("Park"), first);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr) << "the second request built nothing";
    EXPECT_EQ(names->table.size(), 1u);
}

TEST_F(TextTextureTest, TextsOfSevenCharactersOrMoreAreScaledDown) {
    // Length is counted in characters, not bytes. The five syllables take 15 bytes and stay at
    // full size, while the seven in the last row are scaled to 0.8.
    const struct {
        const char* text;
        float scale;
    } cases[] = {
        {"Choi", 1.0f},
        {"ABCDEF", 1.0f},
        {"ABCDEFG", 0.8f},
        {"Kim Tae-yang", 0.8f},
        {"\xea\xb9\x80\xed\x83\x9c\xec\x96\x91\xec\x9d\xb4\xeb\x8b\xa4", 1.0f},  // five Hangul syllables
        {"\xea\xb9\x80\xed\x83\x9c\xec\x96\x91\xec\x9d\xb4\xeb\x8b\xa4\xea\xb0\x80\xeb\x82\x98", 0.8f},
    };
    for (const auto& c : cases) {
        ASSERT_NE(names->GetTexture(c.text), nullptr) << c.text;
        // The label is shared, so its scale is that of the latest build. A short text right after
        // a long one shows that the scale is set back to 1.
        EXPECT_EQ(label->transform()->localScale(), engine::Vector3(c.scale, c.scale, c.scale)) << c.text;
    }
}

// Build is called directly because GetTexture would hand back the stored texture for a repeated
// text. A given font holds for one build only, and best fit is switched off for a font that is not
// dynamic.
TEST_F(TextTextureTest, TheGivenFontDrawsOnceAndBestFitFollowsWhetherItIsDynamic) {
    engine::FontMetrics::Set(std::make_shared<OneBitmapFont>());
    const std::string original = label->font();
    ASSERT_NE(names->Build("7", "Bitmap"), nullptr);
    EXPECT_FALSE(label->resizeTextForBestFit());
    EXPECT_EQ(label->font(), original) << "the default font is put back";
    EXPECT_EQ(names->defaultFont, original) << "taken from the text element";
    ASSERT_NE(names->Build("7", {}), nullptr);
    EXPECT_TRUE(label->resizeTextForBestFit());
    // With the default font changed by hand, a build without a font must take it up, and best fit
    // must follow that font too.
    names->defaultFont = "Bitmap";
    ASSERT_NE(names->Build("7", 1.0f, {}), nullptr);
    EXPECT_FALSE(label->resizeTextForBestFit()) << "no font given: the default one";
    EXPECT_EQ(label->font(), "Bitmap");
}

TEST_F(TextTextureTest, AMissingPartBuildsNothingAndSaysSo) {
    const char* parts[] = {"camera", "template", "text"};
    for (const char* part : parts) {
        // Each manager borrows the working one's parts and then loses one of them, so the failure
        // can only come from that part.
        RenderTextureManager* mgr = engine::GameObject::Create(part)->AddComponent<RenderTextureManager>();
        mgr->targetCamera = names->targetCamera;
        mgr->nameTexture = names->nameTexture;
        mgr->textObject = names->textObject;
        // This compares pointers, not characters; it works because part is copied from the same
        // array.
        if (part == parts[0]) mgr->targetCamera = nullptr;
        if (part == parts[1]) mgr->nameTexture = nullptr;
        if (part == parts[2]) mgr->textObject = nullptr;
        engine::LogCapture log;
        EXPECT_EQ(mgr->GetTexture("Yoon"), nullptr) << part;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RenderTexture objects is null pointer.")) << part;
        // The null is not stored, so the table holds no entry for a text that could not be built.
        EXPECT_TRUE(mgr->table.empty()) << part;
    }
}

class HeadlessTextTextureTest : public ShippedTablesSuite<> {
  protected:
    // The current match is shared by the whole program and must not outlast the test.
    void TearDown() override { Match::Match::SetCurrent(nullptr); }
    engine::LogCapture quiet;
};

TEST_F(HeadlessTextTextureTest, AHeadlessMatchMakesNoTextTextureManagers) {
    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    Match::HeadlessMatch match;
    ASSERT_TRUE(match.Start({5, clubs[0], clubs[1]})) << match.startFault();
    // The cache itself is there and only its two managers are null, so code that runs in headless
    // matches has to check them before use.
    ASSERT_NE(match.gameMgr()->resourceCacheMgr, nullptr);
    EXPECT_EQ(match.gameMgr()->resourceCacheMgr->nameTextureMgr.get(), nullptr);
    EXPECT_EQ(match.gameMgr()->resourceCacheMgr->numberTextureMgr.get(), nullptr);
    match.Stop();
}

}  // namespace
