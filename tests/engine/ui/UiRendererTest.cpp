#include "engine/ui/UiRenderer.h"
#include "tests/support/UiTest.h"

namespace {

class UiRendererTest : public uitest::UiTest {};

TEST_F(UiRendererTest, DrawsBoxesInDrawingOrderAndWritesAPng) {
    Make("Test/Boxes", uitest::Canvas(R"(
        {"name": "Red", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image", "color": [1, 0, 0, 1]}]},
        {"name": "Blue", "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Image", "color": [0, 0, 1, 1]}]})"));
    engine::ScreenImage image = engine::UiRenderer::Render(1280, 720);
    auto pixel = [&](int x, int y) {
        size_t i = (static_cast<size_t>(719 - y) * 1280 + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    };
    EXPECT_EQ(pixel(640, 360), (std::array<int, 3>{0, 0, 255}));  // blue is drawn over red
    EXPECT_EQ(pixel(650, 370), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(700, 400), (std::array<int, 3>{40, 40, 48}));  // the background
    testsupport::TempDataDir dir;
    EXPECT_TRUE(engine::UiRenderer::WritePng(image, dir.path() / "screen.png"));
    EXPECT_TRUE(std::filesystem::file_size(dir.path() / "screen.png") > 0);
}

}  // namespace
