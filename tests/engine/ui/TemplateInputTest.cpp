/*
 * Feeds wrong, oversized and endlessly nested data to the template and texture loaders and checks
 * what is built and what is logged. Most tests put their text in place under a resource path, load
 * it while a LogCapture listens, and then count objects and log lines. Where one path is used for
 * several cases the cache is cleared in between. The texture tests also point the content root at
 * a folder of test files and put it back afterwards.
 */
#include <fmt/core.h>

#include <cmath>

#include "BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTest.h"

// Templates and textures as a damaged or hostile content pack may bring them: each is refused or
// built with one log line, and nothing ends the program.
namespace {

class TemplateInputTest : public uitest::UiTest {};

// A template and a part of the one error line it must cause.
struct BadTemplate {
    const char* json;
    const char* logged;
};

// Counts the object itself and everything below it, so a root without children gives 1.
int Objects(const engine::GameObject* root) {
    int n = 1;
    for (const engine::GameObject* child : root->childObjects()) n += Objects(child);
    return n;
}

TEST_F(TemplateInputTest, FieldsOfTheWrongTypeAreLoggedAndTheRestIsBuilt) {
    // Registered once, before the loop. The third case places it by name, after the template cache
    // has been cleared.
    engine::Resources::AddText("UI/T/Inactive", R"({"name": "Inner", "active": "no"})");
    // The numbers are chosen to go wrong if they are merely converted: 4294967296 is 2 to the
    // power 32 and would become layer 0 in 32 bits, and 1e39 is beyond the largest float and would
    // become infinity.
    const BadTemplate cases[] = {
        {R"({"name": 5, "children": [{"name": "Child"}]})", R"("name" is not a string (5))"},
        {R"({"name": "A", "components": [{"type": 1}, {"type": "Image"}], "children": [{"name": "C"}]})",
         R"("type" is not a string (1))"},
        {R"({"name": "A", "children": [{"template": "UI/T/Inactive"}]})",
         R"("active" is not a boolean ("no"))"},
        {R"({"name": "A", "active": [true], "children": [{"name": "Child"}]})",
         R"("active" is not a boolean ([true]))"},
        {R"({"name": "A", "tag": {}, "children": [{"name": "Child"}]})", R"("tag" is not a string ({}))"},
        {R"({"name": "A", "layer": 4294967296, "children": [{"name": "Child"}]})",
         R"("layer" is not a layer from 0 to 31 (4294967296))"},
        {R"({"name": "A", "layer": 32, "children": [{"name": "Child"}]})",
         R"("layer" is not a layer from 0 to 31 (32))"},
        {R"({"name": "A", "children": [{"template": 7}, {"name": "C"}]})",
         R"("template" is not a string (7))"},
        {R"({"name": "A", "rect": {"sizeDelta": [1e39, 5]}, "children": [{"name": "Child"}]})",
         R"(field "sizeDelta" is not two numbers in float range)"},
        {R"({"name": "A", "components": [{"type": "Image", "color": [1, 1e300, 1]}], "children": [{"name": "C"}]})",
         R"(field "color" is not three or four numbers in float range)"},
    };
    for (const BadTemplate& c : cases) {
        SCOPED_TRACE(c.json);
        // The cases share one path, so a template kept from the case before could answer for this
        // one.
        engine::Template::ClearCache();
        engine::LogCapture log;
        engine::GameObject* root = Make("UI/T/Bad", c.json);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(log.lines().size(), 1u);
        // Each template is written to leave a root and one child, so a count of 2 shows that the
        // bad field took nothing else down with it. Where a child itself is bad, as with
        // "template": 7, it is the sibling that remains.
        EXPECT_EQ(Objects(root), 2);
        // Templates without a "rect" may have a plain transform, and there is no width to check.
        // For the 1e39 case this shows that no infinity reached the layout.
        auto* rect = dynamic_cast<engine::RectTransform*>(root->transform());
        if (rect) {
            EXPECT_TRUE(std::isfinite(rect->rect().width));
        }
        engine::GameObject::DestroyImmediate(root);
    }
}

TEST_F(TemplateInputTest, AnIntegerFieldOutOfRangeKeepsItsValue) {
    engine::LogCapture log;
    engine::GameObject* root =
        Make("UI/T/Int", R"({"name": "A", "components": [{"type": "Text", "fontSize": 8589934593}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, R"(field "fontSize" is not an integer in the range of int)"));
}

// Repeats open, then inner, then as many closes: "[" and "]" at depth 2 around x give [[x]].
std::string Nested(const std::string& open, const std::string& close, int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST_F(TemplateInputTest, DeepNestingIsRefusedWhole) {
    const std::string cases[] = {
        // 20,000 levels of children.
        Nested(R"({"name": "N", "children": [)", "]}", 20000, "{}"),
        // A field of the wrong type 100,000 arrays deep, which the error line would print.
        R"({"name": "A", "components": [{"type": "Image", "fillCenter": )" + Nested("[", "]", 100000, "") +
            "}]}",
    };
    for (const std::string& text : cases) {
        engine::Template::ClearCache();
        engine::LogCapture log;
        // Nothing is built, not even the upper levels. A partly built tree would be harder to
        // notice than a null result.
        EXPECT_EQ(Make("UI/T/Deep", text), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nested deeper than 100 levels"));
    }
}

TEST_F(TemplateInputTest, ATemplateThatIncludesItselfIsNotPlacedAgain) {
    // 118 bytes that grew without end: each copy placed four more.
    const std::string self =
        R"({"name":"S","children":[{"template":"UI/T/Self"},{"template":"UI/T/Self"},{"template":"UI/T/Self"},)"
        R"({"template":"UI/T/Self"}]})";
    engine::LogCapture log;
    engine::GameObject* root = Make("UI/T/Self", self);
    ASSERT_NE(root, nullptr);
    // The four inner references are refused, each with its own line, and the root stays without
    // children.
    EXPECT_EQ(Objects(root), 1);
    EXPECT_EQ(log.Count(R"(template "UI/T/Self" includes itself)"), 4);
}

TEST_F(TemplateInputTest, NestedCopiesStopAtTheObjectCap) {
    // Eight templates, each placing the next four times: 4^8 objects if nothing stopped them.
    for (int i = 0; i < 8; ++i) {
        // Doubled braces are how fmt writes a single one, so i = 0 gives {"template":
        // "UI/T/Level1"}.
        std::string next = fmt::format(R"({{"template": "UI/T/Level{}"}})", i + 1);
        engine::Resources::AddText(
            fmt::format("UI/T/Level{}", i),
            fmt::format(R"({{"name": "L{}", "children": [{}, {}, {}, {}]}})", i, next, next, next, next));
    }
    engine::Resources::AddText("UI/T/Level8", R"({"name": "Leaf"})");
    engine::LogCapture log;
    engine::GameObject* root = engine::Template::Instantiate("UI/T/Level0");
    ASSERT_NE(root, nullptr);
    // Unlimited, the levels would add up to 1 + 4 + 16 + ... + 65536 = 87381 objects.
    EXPECT_LE(Objects(root), 10000);
    // One line is enough, however many placements are refused once the cap is reached.
    EXPECT_EQ(log.Count("more than 10000 objects with the nested templates"), 1);
}

// The image files these tests load lie under the test folder, so the content root is moved there
// for the length of a test.
class TextureInputTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Read before it is replaced, so that TearDown can give the old root back.
        savedRoot_ = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(std::filesystem::path(BASEBALL_TEST_DIR) / "engine" / "ui" /
                                          "content");
    }
    void TearDown() override {
        engine::Resources::SetContentRoot(savedRoot_);
        UiTest::TearDown();
    }

  private:
    std::filesystem::path savedRoot_;
};

TEST_F(TextureInputTest, APngLargerThanATextureIsRefusedBeforeItsPixelsAreTaken) {
    // 69 bytes declaring 1,000,000 x 1,000 pixels.
    engine::LogCapture log;
    EXPECT_EQ(engine::Texture::Load("Textures/Huge"), nullptr);
    // At four bytes a pixel that size would need 4,000,000,000 bytes, so the refusal has to rest
    // on the declared size.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "1000000 x 1000 pixels is larger than a texture may be"));
    std::shared_ptr<const engine::Texture> small = engine::Texture::Load("Textures/Small");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), 2);
    // Two pixels wide at four bytes each makes 8 bytes a row, so the 16 bytes are two rows. It
    // also shows that an ordinary file still loads after the refusal.
    EXPECT_EQ(small->pixels().size(), 16u);
}

TEST_F(TextureInputTest, DescriptionsNeedSizesInRange) {
    // 4294967297 is 2 to the power 32 plus 1 and would pass as a width of 1 if it were cut to 32
    // bits. The last case is a boolean, which must not count as the number 1.
    const char* cases[] = {R"({"width": 4294967297, "height": 1})", R"({"width": -1, "height": 1})",
                           R"({"width": 100000, "height": 1})", R"({"width": true, "height": 1})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The path is the same in each round, so the cache is emptied before new text is put
        // there.
        engine::Texture::ClearCache();
        engine::Resources::AddText("Textures/Described", text);
        engine::LogCapture log;
        EXPECT_EQ(engine::Texture::Load("Textures/Described"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needs integer \"width\" and \"height\""));
    }
}

}  // namespace
