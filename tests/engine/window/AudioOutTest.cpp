#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/window/AudioOut.h"
#include "tests/support/World.h"

namespace {

class AudioOutTest : public testsupport::WorldTest {
  protected:
    // A device that plays into nothing, so the test needs no sound card.
    AudioOutTest() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(AudioOutTest, TheFramesFedToTheDeviceAreTheClipAtItsVolumeOnBothChannels) {
    engine::window::AudioOut out;
    ASSERT_TRUE(out.open());
    ASSERT_EQ(out.rate(), 48000);
    ASSERT_EQ(out.channels(), 2);
    // A clip at the device's rate: every frame of the mix is one of its samples.
    engine::PcmData pcm{48000, 1, {}};
    for (int i = 0; i < 4800; ++i) pcm.samples.push_back(static_cast<int16_t>((i % 2000) * 16 - 16000));
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(std::make_shared<engine::AudioClip>("Tone", pcm));
    source->SetVolume(0.25f);
    source->Play();
    std::vector<float> played, frame;
    // Six frames of a 60 Hz display, then one past the clip's end.
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        out.MixInto(1.0 / 60.0, frame);
        played.insert(played.end(), frame.begin(), frame.end());
    }
    ASSERT_EQ(played.size(), 7u * 800u * 2u);
    for (std::size_t i = 0; i < 4800; ++i) {
        const float expected = pcm.samples[i] * 0.25f / 32768.0f;
        ASSERT_NEAR(played[2 * i], expected, 2e-4f) << i;
        ASSERT_NEAR(played[2 * i + 1], expected, 2e-4f) << i;
    }
    EXPECT_FALSE(source->isPlaying());
    for (std::size_t i = 4800 * 2 + 1600; i < played.size(); ++i) ASSERT_EQ(played[i], 0.0f) << i;
    out.Feed(1.0 / 60.0);
}

}  // namespace
