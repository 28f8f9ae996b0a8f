/*
 * Renders small scenes offscreen through the frame renderer and checks chosen pixels against
 * colours worked out by hand. The fixture registers a mesh and a scene as text resources,
 * instantiates them and sets a white ambient light. A test then changes cameras, lights,
 * projectors, canvases, sky or signs and renders again, so two frames often differ by a single
 * change. Objects are found by their path in the scene, such as "Scene/Eye". Render settings,
 * resources and the screen's resolution are reached through static calls, so they must be set
 * before the frame or projection that depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/LogCapture.h"
#include "engine/Material.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessVolume.h"
#include "engine/Projector.h"
#include "engine/Quaternion.h"
#include "engine/RenderSettings.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SignLayer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Egl.h"
#include "tests/support/UiTest.h"

namespace {

using Rgb = std::array<int, 3>;

// A red square two metres across, five metres in front of a camera at the origin looking down +z.
class SceneRendererTest : public uitest::UiTest {
  protected:
    // The base fixture is set up first, then the texts are registered before the template that
    // names them is instantiated. The mesh path in the scene is the resource added just above it.
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::AddText("Test/Mesh/Square",
                                   R"({"vertices": [-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0],
            "triangles": [0, 1, 2, 0, 2, 3], "colors": [1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0]})");
        engine::Resources::AddText("Test/Scene", R"({"name": "Scene", "children": [
            {"name": "Eye", "components": [{"type": "Camera", "clearFlags": "SolidColor",
                                            "backgroundColor": [0, 0, 1, 1], "fieldOfView": 60}]},
            {"name": "Square", "transform": {"position": [0, 0, 5]},
             "components": [{"type": "MeshFilter", "mesh": "Test/Mesh/Square"}, {"type": "MeshRenderer"}]}]})");
        scene = engine::Template::Instantiate("Test/Scene");
        // A fatal failure here keeps GoogleTest from running the test body, so no test looks up
        // objects in a scene that was not built.
        ASSERT_NE(scene, nullptr);
        // Full ambient light leaves the red vertex colour as it is, which is why the tests can ask
        // for exactly 255, 0, 0. The shading test lowers it to 0.2.
        engine::RenderSettings::SetAmbientLight(engine::Color(1, 1, 1));
    }
    // A sign of yellow text at the place, its object the child of a holder at `holder`.
    engine::TextMesh* AddSign(engine::Vector3 holder, engine::Vector3 offset, const std::string& text) {
        // The holder carries the world position and the sign hangs from it by a local offset, so a
        // test can move the holder through the returned component's parent and the sign follows.
        engine::GameObject* parent = engine::GameObject::Create("Holder");
        parent->transform()->SetPosition(holder);
        engine::GameObject* sign = engine::GameObject::Create("Sign", parent->transform());
        sign->transform()->SetLocalPosition(offset);
        auto* mesh = sign->AddComponent<engine::TextMesh>();
        mesh->text = text;
        mesh->color = engine::Color(1, 1, 0);
        mesh->characterSize = 0.5f;
        return mesh;
    }
    // The pixels of the frame near enough to the sign's yellow ink.
    static int Yellow(const engine::ScreenImage& image) {
        // Steps through the bytes four at a time, one pixel each, and ignores alpha. Red, at 255,
        // 0, 0, fails on green; the blue clear fails on red. Ink blended too far into its
        // surroundings falls short of the limits, so the count is a lower figure than the text's
        // full area.
        int count = 0;
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            count += image.rgba[i] > 200 && image.rgba[i + 1] > 200 && image.rgba[i + 2] < 80;
        return count;
    }
    // Rows run from the top, so y = 0 is the highest row, and x and y must lie inside the image.
    // In a frame 320 wide, pixel (160, 90) starts at byte (90 * 320 + 160) * 4 = 115840. Alpha is
    // dropped.
    Rgb Pixel(const engine::ScreenImage& image, int x, int y) const {
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    }
    engine::GameObject* scene = nullptr;
};

TEST_F(SceneRendererTest, TheCameraClearsAndDrawsTheMeshWhereItProjects) {
    REQUIRE_EGL_DEVICE();
    const engine::ScreenImage frame = engine::render::FrameRenderer::RenderOffscreen(320, 180);
    // Fatal on purpose: Pixel indexes straight into the buffer, so the size, 230400 bytes here,
    // has to be right before any pixel is read.
    ASSERT_EQ(frame.rgba.size(), 320u * 180u * 4u);
    EXPECT_EQ(Pixel(frame, 160, 90), (Rgb{255, 0, 0}));
    EXPECT_EQ(Pixel(frame, 5, 5), (Rgb{0, 0, 255})) << "the camera's clear";
    // The square's corner projects where the camera says a world point does.
    const engine::Camera* eye = engine::GameObject::Find("Scene/Eye")->GetComponent<engine::Camera>();
    // The camera answers in pixels of the current screen, so the screen must have the frame's size
    // before a world point can be compared with a pixel of the frame.
    engine::Screen::SetResolution(320, 180);
    // The square reaches one metre from its centre. A point at 0.9 must be red and one at 1.1
    // blue, which pins the drawn corner between the two without testing the edge pixel itself.
    const engine::Vector3 corner = eye->WorldToScreenPoint({0.9f, 0.9f, 5});
    // Screen y counts up from the bottom while image rows count down from the top, so 179 - y
    // turns one into the other in a frame 180 high: y = 0 is row 179.
    EXPECT_EQ(Pixel(frame, static_cast<int>(corner.x), 179 - static_cast<int>(corner.y)), (Rgb{255, 0, 0}));
    const engine::Vector3 outside = eye->WorldToScreenPoint({1.1f, 1.1f, 5});
    EXPECT_EQ(Pixel(frame, static_cast<int>(outside.x), 179 - static_cast<int>(outside.y)), (Rgb{0, 0, 255}));
}

TEST_F(SceneRendererTest, ALayerTheCameraCullsAndADisabledCameraDrawNothing) {
    REQUIRE_EGL_DEVICE();
    engine::GameObject* square = engine::GameObject::Find("Scene/Square");
    square->SetLayer(3);
    engine::Camera* eye = engine::GameObject::Find("Scene/Eye")->GetComponent<engine::Camera>();
    // Clears bit 3 and leaves the other bits set, so the square's layer is the one left out. The
    // camera still clears, hence blue at the centre.
    eye->cullingMask = ~(1 << 3);
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18), (Rgb{0, 0, 255}));
    // Without an enabled camera there is no blue clear either. The frame is still returned, filled
    // with its own background colour.
    eye->SetEnabled(false);
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18), (Rgb{40, 40, 48}))
        << "no camera: the frame's background";
}

TEST_F(SceneRendererTest, TheLightAndTheAmbientColourShadeTheMesh) {
    REQUIRE_EGL_DEVICE();
    engine::RenderSettings::SetAmbientLight(engine::Color(0.2f, 0.2f, 0.2f));
    const Rgb dim = Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18);
    // Ambient alone: 0.2 * 255 = 51 on the red channel, while green and blue stay at zero because
    // the vertex colour has none.
    EXPECT_EQ(dim, (Rgb{51, 0, 0}));
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    // The light points along +z, the way the camera looks, so it meets the square at a right angle
    // and loses nothing to the slant.
    sun->transform()->SetRotation(engine::Quaternion::LookRotation({0, 0, 1}));
    engine::Light* light = sun->AddComponent<engine::Light>();
    // Light adds to ambient before it multiplies the vertex colour: (0.2 + 0.6) * 255 = 204. The
    // sum stays below one, so clamping cannot hide a wrong term.
    light->intensity = 0.6f;
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18), (Rgb{204, 0, 0}))
        << "the light falls square on the face the camera sees";
}

// Through a wide-open lens focused on the square its edge stays sharp; focused far behind it, the
// edge blurs into the clear colour while the middle keeps its own.
TEST_F(SceneRendererTest, DepthOfFieldBlursWhatLiesOffTheFocus) {
    REQUIRE_EGL_DEVICE();
    engine::GameObject* eye = engine::GameObject::Find("Scene/Eye");
    engine::PostProcessVolume* volume = eye->AddComponent<engine::PostProcessVolume>();
    // Set to the size of the frames rendered below, so the projected edge is a column of those
    // frames.
    engine::Screen::SetResolution(1280, 720);
    const engine::Vector3 edge = eye->GetComponent<engine::Camera>()->WorldToScreenPoint({1, 0, 5});
    // Two pixels inside the square's right edge, on the middle row because the world point has y =
    // 0. A sharp edge leaves this pixel pure red, while a blur mixes blue into it.
    const int x = static_cast<int>(edge.x) - 2, y = 360;
    struct Case {
        float focus;
        bool sharp;
    };
    // The square stands 5 units from the camera, so the first focus lies on it and the second 55
    // units behind it. The same pixels are read in both cases.
    for (const Case& c : {Case{5.0f, true}, Case{60.0f, false}}) {
        volume->profile.depthOfField = engine::PostProcessVolume::DepthOfField{true, c.focus, 1.0f, 50.0f};
        const engine::ScreenImage frame = engine::render::FrameRenderer::RenderOffscreen(1280, 720);
        // The centre is far enough from the edges that even the blurred frame gathers red alone
        // there.
        EXPECT_EQ(Pixel(frame, 640, y), (Rgb{255, 0, 0})) << c.focus;
        // The comparison is reduced to a bool so one line serves both cases: exact red is wanted
        // when sharp, and any other colour will do when blurred.
        EXPECT_EQ(Pixel(frame, x, y) == (Rgb{255, 0, 0}), c.sharp) << c.focus;
    }
}

// A team marker: a projector looking down lays its material's colour on the ground below it; one
// without a material lays nothing.
TEST_F(SceneRendererTest, AProjectorLookingDownLaysItsColourOnTheGround) {
    REQUIRE_EGL_DEVICE();
    engine::GameObject* eye = engine::GameObject::Find("Scene/Eye");
    // The camera hangs ten units up at z = 20 and looks straight down, away from the square at z =
    // 5. Nothing but the projector's mark can then change the centre pixel.
    eye->transform()->SetPositionAndRotation({0, 10, 20}, engine::Quaternion::Euler(90, 0, 0));
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    // Same x and z as the camera, and lower, so the mark falls in the middle of the view. No
    // ground mesh is made; the colour has to appear over the bare clear.
    marker->transform()->SetPositionAndRotation({0, 3, 20}, engine::Quaternion::Euler(90, 0, 0));
    engine::Projector* projector = marker->AddComponent<engine::Projector>();
    projector->orthographicSize = 1.0f;
    // The component is present but has no material yet, so the clear colour must still stand.
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18), (Rgb{0, 0, 255}));
    projector->material = std::make_shared<engine::Material>("Mark");
    // The mark's colour is read from this property of the material. It is opaque, so the pixel
    // becomes plain yellow with no blue left in it.
    projector->material->SetColor("_MainCol", engine::Color(1, 1, 0, 1));
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18), (Rgb{255, 255, 0}));
}

// A viewer's player stands on the UI: a model under a screen-space canvas is drawn where the
// canvas puts it, in its pixels, over the panels; no camera draws it as a thing of the world.
TEST_F(SceneRendererTest, AModelOnTheCanvasIsDrawnInItsPixelsOverThePanels) {
    REQUIRE_EGL_DEVICE();
    // The canvas is laid out against the screen's size, so this must match the frame's and come
    // before the canvases are updated.
    engine::Screen::SetResolution(320, 180);
    // This mesh gives no vertex colours. The equal channels checked below show that it is then
    // drawn white, with the light changing its brightness alone.
    engine::Resources::AddText("Test/Mesh/White", R"({"vertices": [-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0],
        "triangles": [0, 1, 2, 0, 2, 3]})");
    // The panel fills the whole 320 x 180 screen and comes before the model's holder, so the model
    // has to be drawn over it. The scale of 10 turns the mesh's two units into 20 pixels.
    engine::Resources::AddText("Test/Viewer",
                               R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Panel", "rect": {"sizeDelta": [320, 180]}, "components": [{"type": "Image", "color": [0, 1, 0, 1]}]},
          {"name": "Load", "rect": {"anchoredPosition": [-100, -50], "scale": [10, 10, 10]}, "children": [
            {"name": "Model", "components": [{"type": "MeshFilter", "mesh": "Test/Mesh/White"}, {"type": "MeshRenderer"}]}]}]})");
    ASSERT_NE(engine::Template::Instantiate("Test/Viewer"), nullptr);
    // Layout runs before the frame, so the rectangles already have their places when the model is
    // positioned from them.
    engine::Canvas::ForceUpdateCanvases();
    const engine::ScreenImage frame = engine::render::FrameRenderer::RenderOffscreen(320, 180);
    // The canvas's centre is (160, 90) from the lower left; the model stands 100 left of it and 50
    // below, 20 pixels across, lit by the UI's own light.
    const Rgb model = Pixel(frame, 60, 179 - 40);
    // The light decides the exact shade, so the test asks for a bright pixel with equal channels
    // instead of a fixed value. The green panel would fail on red.
    EXPECT_GT(model[0], 200);
    EXPECT_EQ(model[0], model[1]);
    EXPECT_EQ(model[1], model[2]);
    // Column 75 is 15 pixels from the model's centre, past its half-width of 10, so the panel
    // shows.
    EXPECT_EQ(Pixel(frame, 75, 179 - 40), (Rgb{0, 255, 0})) << "the panel beside it";
    EXPECT_EQ(Pixel(frame, 160, 90), (Rgb{0, 255, 0})) << "the panel over the scene's square";
    // Switching off the holder takes the model below it out of the frame and uncovers the panel at
    // the same pixel.
    engine::GameObject::Find("Canvas/Load")->SetActive(false);
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(320, 180), 60, 179 - 40),
              (Rgb{0, 255, 0}));
}

// A popup over a viewer: a panel of a canvas drawn later that shows over the model hides it; one
// elsewhere on the screen leaves it standing.
TEST_F(SceneRendererTest, AModelOnTheCanvasHidesBehindAPanelOfALaterCanvas) {
    REQUIRE_EGL_DEVICE();
    engine::Screen::SetResolution(320, 180);
    engine::Resources::AddText("Test/Mesh/White", R"({"vertices": [-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0],
        "triangles": [0, 1, 2, 0, 2, 3]})");
    // The popup shares the model's centre and is 60 pixels wide against the model's 20, so it
    // covers it fully. Its own canvas overrides the sorting with order 5, which places it after
    // the canvas that holds the model.
    engine::Resources::AddText("Test/Viewer",
                               R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Load", "rect": {"anchoredPosition": [-100, -50], "scale": [10, 10, 10]}, "children": [
            {"name": "Model", "components": [{"type": "MeshFilter", "mesh": "Test/Mesh/White"}, {"type": "MeshRenderer"}]}]},
          {"name": "Popup", "rect": {"anchoredPosition": [-100, -50], "sizeDelta": [60, 60]},
           "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 5},
                          {"type": "Image", "color": [1, 0, 1, 1]}]}]})");
    ASSERT_NE(engine::Template::Instantiate("Test/Viewer"), nullptr);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(320, 180), 60, 179 - 40),
              (Rgb{255, 0, 255}));
    // The popup's centre moves to (260, 140) from the lower left, so it spans columns 230 to 290
    // and no longer touches the model at column 60. The canvases are not updated by hand again;
    // the next frame must pick up the move.
    dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas/Popup")->transform())
        ->SetAnchoredPosition({100, 50});
    const Rgb model = Pixel(engine::render::FrameRenderer::RenderOffscreen(320, 180), 60, 179 - 40);
    EXPECT_GT(model[0], 200);
    EXPECT_EQ(model[0], model[2]);
    // This is the check that tells the model from the popup: magenta also has bright red equal to
    // its blue, but its green is zero.
    EXPECT_EQ(model[1], model[2]) << "the popup moved away: the model stands again";
}

// A sky-box camera draws the sky behind the scene, tinted by the sky material; without one its
// clear colour stands.
TEST_F(SceneRendererTest, ASkyBoxCameraDrawsTheTintedSky) {
    REQUIRE_EGL_DEVICE();
    engine::Camera* eye = engine::GameObject::Find("Scene/Eye")->GetComponent<engine::Camera>();
    eye->clearFlags = engine::Camera::ClearFlags::Skybox;
    // The flag alone is not enough: with no sky material set, the camera falls back to its
    // background colour.
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 2, 2), (Rgb{0, 0, 255}));
    auto sky = std::make_shared<engine::Material>("Sky");
    engine::RenderSettings::SetSkybox(sky);
    // Column 2 lies left of the square, so sky shows there. Row 0 is the top of the frame and row
    // 35 its bottom.
    const Rgb zenith = Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 2, 0);
    const Rgb haze = Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 2, 35);
    EXPECT_GT(zenith[2], zenith[0]) << "blue above";
    EXPECT_GT(haze[0], zenith[0]) << "paler toward the horizon";
    // The render settings share this material, so the change shows in the next frame without
    // setting the sky again. A pure red tint multiplies green and blue down to zero and keeps the
    // red.
    sky->SetColor("_Tint", engine::Color(1, 0, 0, 1));
    const Rgb red = Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 2, 35);
    EXPECT_GT(red[0], 150);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[2], 0);
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18), (Rgb{255, 0, 0}))
        << "the scene before the sky";
    // The sky is a global setting that would outlive the test, and the other tests expect their
    // camera's plain clear colour.
    engine::RenderSettings::SetSkybox(nullptr);
}

// The ball's shadow: a projector authored with its material lays that colour on the ground.
TEST_F(SceneRendererTest, AProjectorAuthoredWithAMaterialLaysItsColour) {
    REQUIRE_EGL_DEVICE();
    engine::GameObject* eye = engine::GameObject::Find("Scene/Eye");
    eye->transform()->SetPositionAndRotation({0, 10, 20}, engine::Quaternion::Euler(90, 0, 0));
    // The same pose as the marker set up in code, here read from the template. The component's
    // colour has to reach the named material, since the pixel below must come out cyan.
    engine::Resources::AddText("Test/Shadow", R"({"name": "Shadow", "transform": {"position": [0, 3, 20],
        "rotation": [90, 0, 0]}, "components": [{"type": "Projector", "orthographicSize": 1,
        "material": "BallShadow", "color": [0, 1, 1, 1]}]})");
    engine::GameObject* shadow = engine::Template::Instantiate("Test/Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetComponent<engine::Projector>()->material->name, "BallShadow");
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18), (Rgb{0, 255, 255}));
}

TEST_F(SceneRendererTest, ABrokenMeshIsLoggedAndSkipped) {
    REQUIRE_EGL_DEVICE();
    // Three numbers make one vertex, yet the triangle names 0, 1 and 2, so two of its indices
    // point past the end.
    engine::Resources::AddText("Test/Mesh/Broken", R"({"vertices": [0, 0, 0], "triangles": [0, 1, 2]})");
    engine::GameObject* square = engine::GameObject::Find("Scene/Square");
    // The new mesh is given a resource name and no geometry, so the broken data is found through
    // that name.
    square->GetComponent<engine::MeshFilter>()->sharedMesh =
        std::make_shared<const engine::Mesh>(engine::Mesh{"Test/Mesh/Broken"});
    // Must exist before the render, as the message is written while the frame is drawn.
    engine::LogCapture log;
    // The frame is still finished: the camera's clear shows where the square stood.
    EXPECT_EQ(Pixel(engine::render::FrameRenderer::RenderOffscreen(64, 36), 32, 18), (Rgb{0, 0, 255}));
    EXPECT_TRUE(log.Contains(
        "the mesh \"Test/Mesh/Broken\" is not drawn: a triangle names a vertex that is not there"));
}

TEST_F(SceneRendererTest, ASignFacesTheCameraOverWhatIsBehindAndHidesBehindWhatIsBefore) {
    REQUIRE_EGL_DEVICE();
    // One unit nearer than the square at z = 5 and centred on it, so the plate covers the middle
    // of the frame.
    engine::TextMesh* sign = AddSign({0, 0, 4}, {}, "HI");
    const engine::ScreenImage before = engine::render::FrameRenderer::RenderOffscreen(320, 180);
    EXPECT_GT(Yellow(before), 20) << "its text";
    EXPECT_NE(Pixel(before, 160, 90), (Rgb{255, 0, 0})) << "its plate over the square";
    EXPECT_EQ(Pixel(before, 5, 5), (Rgb{0, 0, 255})) << "nothing far from it";
    // Turning the camera about its view keeps the text upright on the screen.
    engine::GameObject::Find("Scene/Eye")->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    EXPECT_GT(Yellow(engine::render::FrameRenderer::RenderOffscreen(320, 180)), 20);
    // Moves the holder three units behind the square. Zero yellow pixels means the whole text is
    // hidden, not just its middle.
    sign->transform()->parent()->SetPosition({0, 0, 8});
    EXPECT_EQ(Yellow(engine::render::FrameRenderer::RenderOffscreen(320, 180)), 0) << "behind the square";
    // Back in front first, so that the missing text is the one reason left for finding no yellow.
    sign->transform()->parent()->SetPosition({0, 0, 4});
    sign->text.clear();
    EXPECT_EQ(Yellow(engine::render::FrameRenderer::RenderOffscreen(320, 180)), 0) << "no text, no sign";
}

TEST_F(SceneRendererTest, AFarSignGrowsToBeReadAndKeepsItsPlaceBesideItsSibling) {
    REQUIRE_EGL_DEVICE();
    // With the square gone, every pixel that is not the clear blue belongs to the sign, which the
    // scan below relies on.
    engine::GameObject::Find("Scene/Square")->SetActive(false);
    constexpr int kHeight = 360;
    // Tiny at 400 units: grown to its least share of the screen, its offset grown with it.
    engine::TextMesh* sign = AddSign({0, 0, 400}, {-0.1f, 0, 0}, "HI");
    // At 400 units both this size and the offset of 0.1 come to less than a pixel under a 60
    // degree view, so anything visible is the result of the growth.
    sign->characterSize = 0.01f;
    const engine::ScreenImage frame = engine::render::FrameRenderer::RenderOffscreen(640, kHeight);
    // Each bound starts at the wrong end, so the first sign pixel replaces it. If none is found,
    // bottom stays at -1.
    int top = kHeight, bottom = -1, left = 640;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < 640; ++x)
            if (Pixel(frame, x, y) != (Rgb{0, 0, 255})) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    // An empty frame ends the test here, before the bounds are used as a size.
    ASSERT_GE(bottom, 0) << "drawn";
    // Both rows count, hence the + 1: rows 170 to 189 are 20 high. The cast drops the fraction, so
    // a part of a pixel is not demanded.
    EXPECT_GE(bottom - top + 1,
              static_cast<int>(engine::render::SignLayer::kLeastScreenShare * static_cast<float>(kHeight)));
    // The holder projects to the middle column, 320. The sign has to start more than 20 pixels to
    // its left.
    EXPECT_LT(left, 320 - 20) << "left of its holder, as far as its size grew";
}

}  // namespace
