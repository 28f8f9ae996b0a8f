/*
 * Plays a four-frame sprite animation on an image and reads the name of the sprite shown as time
 * is stepped on. SetUp registers the atlas first, because the screen built by Make refers to it by
 * name. Make then instantiates the screen and keeps the image that Shown reads, so Shown may be
 * called only after Make.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiFixture.h"
#include "ui/SpriteAnimation2.h"

namespace {

// A four-frame spinner, 0.5 s a frame, on its own image.
class SpriteAnimationTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto atlas = std::make_shared<engine::SpriteAtlas>("SpriteAtlas/Spin", nullptr);
        // Four sprites of 10 by 10 side by side, at x 0, 10, 20 and 30.
        for (int i = 0; i < 4; ++i)
            atlas->AddSprite("SPIN_" + std::to_string(i), engine::Rect(10.0f * i, 0, 10, 10));
        engine::SpriteAtlas::Register(atlas);
    }
    // No frame is stepped here, so a test sees the animation at time zero. The framerate value is
    // the seconds each frame lasts: 0.5 makes a full round take 2 seconds.
    Unit::SpriteAnimation2* Make(bool loop,
                                 const char* frames = R"(["SPIN_0", "SPIN_1", "SPIN_2", "SPIN_3"])") {
        engine::Resources::AddText("Test/Spin", std::string(R"({"name": "Screen", "rect": {},
            "components": [{"type": "Canvas"}],
            "children": [{"name": "Spin", "rect": {"sizeDelta": [10, 10]},
              "components": [{"type": "Image"}, {"type": "AtlasImage", "atlas": "SpriteAtlas/Spin"},
                             {"type": "SpriteAnimation2", "atlas": "Spin", "target": "Spin", "framerate": 0.5,
                              "isLoop": )") + (loop ? "true" : "false") +
                                                    R"(, "frames": )" + frames + "}]}]}");
        engine::Template::Instantiate("Test/Spin");
        image = Object("Screen/Spin")->GetComponent<engine::Image>();
        return Object("Screen/Spin")->GetComponent<Unit::SpriteAnimation2>();
    }
    std::string Shown() const { return image->sprite() ? image->sprite()->name : ""; }
    engine::Image* image = nullptr;
};

TEST_F(SpriteAnimationTest, AOnceAnimationStopsOnItsLastFrame) {
    Unit::SpriteAnimation2* spin = Make(false);
    std::vector<std::string> seen{Shown()};
    for (int i = 0; i < 4; ++i) {
        Seconds(0.5);
        seen.push_back(Shown());
    }
    // Samples at 0, 0.5, 1, 1.5 and 2 seconds. The fourth step finds no further frame, so SPIN_3
    // stays and playing ends.
    EXPECT_EQ(seen, (std::vector<std::string>{"SPIN_0", "SPIN_1", "SPIN_2", "SPIN_3", "SPIN_3"}));
    EXPECT_FALSE(spin->isPlaying);
}

TEST_F(SpriteAnimationTest, ALoopingAnimationWrapsUntilDisabled) {
    Unit::SpriteAnimation2* spin = Make(true);
    // 2.25 seconds are 4.5 frames, so index 4 has wrapped to 0; at 2.75 seconds index 5 has
    // wrapped to 1. The odd quarter keeps both samples in the middle of a frame, away from
    // rounding at a frame change.
    Seconds(2.25);
    EXPECT_EQ(Shown(), "SPIN_0");
    EXPECT_TRUE(spin->isPlaying);
    Seconds(0.5);
    EXPECT_EQ(Shown(), "SPIN_1");
    // Deactivating the object both stops the animation and rewinds it to frame 0.
    spin->gameObject()->SetActive(false);
    EXPECT_FALSE(spin->isPlaying);
    EXPECT_EQ(spin->frameIndex, 0);
    // A negative index counts back from the end, 9 in 4 frames gives 1, and a length of 0 gives 0
    // instead of a division by zero.
    EXPECT_EQ(Unit::SpriteAnimation2::RepeatIndex(-1, 4), 3);
    EXPECT_EQ(Unit::SpriteAnimation2::RepeatIndex(9, 4), 1);
    EXPECT_EQ(Unit::SpriteAnimation2::RepeatIndex(3, 0), 0);
}

// Even with looping on, an empty frame list must not leave the animation playing.
TEST_F(SpriteAnimationTest, NoFramesNoPlay) {
    Unit::SpriteAnimation2* spin = Make(true, "[]");
    Seconds(1.0);
    EXPECT_FALSE(spin->isPlaying);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
