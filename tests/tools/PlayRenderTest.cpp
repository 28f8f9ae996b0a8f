/*
 * Runs the play renderer as a separate program and judges its pictures by counting pixels of known
 * colours, and its option errors by exact text. A drawing test writes a PNG into a temporary
 * folder, then points the engine's content root there to load it as a texture. That root and the
 * texture cache are shared by the whole process, so both are put back before anything is asserted
 * about the picture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "tests/support/Egl.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/World.h"

namespace {

using Outcome = testsupport::ProgramRun;

Outcome PlayRender(const std::string& args) { return Outcome::Of(std::string(PLAY_RENDER) + " " + args); }

struct Rgb {
    uint8_t r, g, b;
};

// Pixels are four bytes each and the fourth is ignored. The match is exact, so edge pixels blended
// with the background do not count, and callers compare with a low minimum. The bound i + 3 keeps
// the reads inside the buffer and gives 0 for an empty one.
int CountPixels(const engine::Texture& picture, Rgb c) {
    int n = 0;
    const std::vector<uint8_t>& px = picture.pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        if (px[i] == c.r && px[i + 1] == c.g && px[i + 2] == c.b) ++n;
    return n;
}

TEST(PlayRender, DrawsTheBallAndEveryFieldersTrack) {
    testsupport::TempDataDir data;
    testsupport::TempDataDir out;
    const Outcome run = PlayRender("--seed 1 --play 1 --data-dir " + data.path().string() + " --out " +
                                   (out.path() / "play.png").string());
    ASSERT_EQ(run.status, 0) << run.output;

    // The old root is kept so that it can be restored before the ASSERT below, which would leave
    // the test early on a failed load.
    const std::filesystem::path content = engine::Resources::contentRoot();
    engine::Resources::SetContentRoot(out.path());
    std::shared_ptr<const engine::Texture> picture = engine::Texture::Load("play");
    // Another test loads a different picture under the same name "play", so the cache must not
    // keep this one. The shared pointer keeps the texture alive here.
    engine::Texture::ClearCache();
    engine::Resources::SetContentRoot(content);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 880);
    EXPECT_EQ(picture->height(), 640);
    // The ball's track, then the nine fielders' colours from pitcher to right field.
    EXPECT_GT(CountPixels(*picture, {255, 255, 255}), 200);
    const std::array<Rgb, 9> fielders = {{{0, 90, 255},
                                          {0, 200, 255},
                                          {255, 0, 255},
                                          {160, 80, 255},
                                          {0, 255, 140},
                                          {255, 200, 0},
                                          {255, 120, 0},
                                          {120, 255, 0},
                                          {0, 160, 160}}};
    // The number printed on failure is the fielding position, 1 for the pitcher up to 9 for right
    // field.
    for (size_t i = 0; i < fielders.size(); ++i) EXPECT_GT(CountPixels(*picture, fielders[i]), 20) << i + 1;
}

TEST(PlayRender, WithTheCameraEveryHalfSecondOfThePlayGetsACone) {
    testsupport::TempDataDir data;
    testsupport::TempDataDir out;
    const Outcome run = PlayRender("--seed 6 --play 2 --camera --data-dir " + data.path().string() +
                                   " --out " + (out.path() / "play.png").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::filesystem::path content = engine::Resources::contentRoot();
    engine::Resources::SetContentRoot(out.path());
    std::shared_ptr<const engine::Texture> picture = engine::Texture::Load("play");
    engine::Texture::ClearCache();
    engine::Resources::SetContentRoot(content);
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(CountPixels(*picture, {255, 170, 210}), 500) << "the cones and the shot's name";
#if !defined(__SANITIZE_ADDRESS__)  // two whole matches take far too long under the sanitizers
    // Lists the same seed with and without the camera. Equal output shows that staging the match
    // does not change its course.
    const Outcome plain = PlayRender("--seed 6 --list --data-dir " + data.path().string());
    const Outcome staged = PlayRender("--seed 6 --list --camera --data-dir " + data.path().string());
    EXPECT_EQ(staged.output, plain.output) << "watching through the scene plays the same match";
#endif
}

TEST(PlayRender, ABadOptionGetsOneLineAndStatusTwo) {
    const Outcome zero = PlayRender("--play 0");
    EXPECT_EQ(zero.status, 2);
    // Comparing the whole output, not searching in it, also proves that nothing else is printed.
    EXPECT_EQ(zero.output, "play-render: bad value \"0\" for --play (a whole number from 1); see --help\n");
    const Outcome unknown = PlayRender("--inning 3");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.output, "play-render: unknown option --inning; see --help\n");
    // The camera is switched on here so that the unknown state name is the only thing wrong.
    const Outcome state = PlayRender("--camera --frame Lunch");
    EXPECT_EQ(state.status, 2);
    EXPECT_EQ(state.output, "play-render: bad value \"Lunch\" for --frame (a game state); see --help\n");
    // Throw is given without the camera, and the message asks for that option instead of
    // complaining about the state.
    const Outcome alone = PlayRender("--frame Throw");
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.output, "play-render: --frame draws the match camera's frame: add --camera\n");
}

// The frame a person sees at the inning change: the park from the match camera, grass and dirt.
TEST(PlayRender, TheFrameAtTheInningChangeShowsThePark) {
    // The frame needs an EGL device, so this stands before the program is started.
    REQUIRE_EGL_DEVICE();
    testsupport::TempDataDir data;
    testsupport::TempDataDir out;
    const Outcome run = PlayRender("--seed 1 --camera --frame ChangeInning --data-dir " +
                                   data.path().string() + " --out " + (out.path() / "frame.png").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::filesystem::path content = engine::Resources::contentRoot();
    engine::Resources::SetContentRoot(out.path());
    std::shared_ptr<const engine::Texture> picture = engine::Texture::Load("frame");
    engine::Texture::ClearCache();
    engine::Resources::SetContentRoot(content);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 1280);
    int green = 0, brown = 0;
    const std::vector<uint8_t>& px = picture->pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        // Grass means green leads both red and blue by more than 40: (60, 120, 50) counts, as 120
        // exceeds 100 and 90. The bytes are promoted to int, so adding 40 to 230 gives 270 and
        // does not wrap.
        green += px[i + 1] > px[i] + 40 && px[i + 1] > px[i + 2] + 40;
        // Dirt falls from red to green to blue in steps of more than 20, as in (150, 110, 70). No
        // pixel can count as both, since one needs green above red and the other red above green.
        brown += px[i] > px[i + 1] + 20 && px[i + 1] > px[i + 2] + 20;
    }
    // At least a tenth of a 1280 by 720 frame, 92,160 pixels, must be exceeded by grass, and a
    // hundredth, 9,216, by dirt.
    EXPECT_GT(green, 1280 * 720 / 10) << "the grass";
    EXPECT_GT(brown, 1280 * 720 / 100) << "the infield dirt";
}

}  // namespace
