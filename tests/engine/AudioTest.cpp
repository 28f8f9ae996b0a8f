#include <gtest/gtest.h>

#include <tuple>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Wav.h"
#include "tests/support/World.h"

namespace {

using engine::AudioSource;

// A one-second mono clip at 1000 frames per second.
std::string OneSecondWav() {
    engine::PcmData pcm{1000, 1, std::vector<int16_t>(1000, 100)};
    return engine::Wav::Write(pcm);
}

class AudioTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::AddText("Sound/Test", OneSecondWav());
        source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(engine::Resources::LoadAudioClip("Sound/Test"));
    }
    AudioSource* source = nullptr;
};

TEST(WavTest, WriteThenReadGivesTheSamples) {
    engine::PcmData pcm{22050, 2, {1, -2, 3, -4, 32767, -32768}};
    std::string error;
    auto read = engine::Wav::Read(engine::Wav::Write(pcm), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->frequency, 22050);
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->samples, pcm.samples);
    EXPECT_EQ(read->frames(), 3);
}

TEST(WavTest, BrokenFilesAreRefusedWithAReason) {
    std::string good = engine::Wav::Write({8000, 1, std::vector<int16_t>(100)});
    std::string eightBit = good;
    eightBit[34] = 8;
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a RIFF wave"},
        {good.substr(0, good.size() - 10), "no complete data chunk"},
        {eightBit, "only 16-bit PCM"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        EXPECT_FALSE(engine::Wav::Read(bytes, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(WavTest, AnEmptyDataChunkGivesAClipWithoutFrames) {
    std::string error;
    auto read = engine::Wav::Read(engine::Wav::Write({8000, 1, {}}), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->frames(), 0);
}

TEST(WavTest, FormatsBeyondWhatAHeaderCanStateAreRefused) {
    // The largest rate and channel count a header can state, and each one past it.
    const std::tuple<uint32_t, uint16_t, bool> cases[] = {{0x7fffffffu, 2, false},
                                                          {0x7fffffffu, 1, true},
                                                          {1, 32767, true},
                                                          {1, 32768, false},
                                                          {0x80000000u, 1, false}};
    for (const auto& [rate, channels, accepted] : cases) {
        SCOPED_TRACE(rate);
        std::string bytes = engine::Wav::Write({8000, 1, std::vector<int16_t>(2)});
        for (int i = 0; i < 4; ++i) bytes[24 + i] = static_cast<char>(rate >> (8 * i) & 0xff);
        bytes[22] = static_cast<char>(channels & 0xff);
        bytes[23] = static_cast<char>(channels >> 8);
        std::string error;
        auto read = engine::Wav::Read(bytes, error);
        EXPECT_EQ(read.has_value(), accepted) << error;
        if (!read) continue;
        // Written again, the header states the same format.
        std::string again = engine::Wav::Write(*read);
        EXPECT_EQ(again.substr(22, 6), bytes.substr(22, 6));
        auto reread = engine::Wav::Read(again, error);
        ASSERT_TRUE(reread) << error;
        EXPECT_EQ(reread->frequency, read->frequency);
    }
}

TEST_F(AudioTest, ClipsLoadOnceAndUnusedOnesAreUnloaded) {
    auto clip = engine::Resources::LoadAudioClip("Sound/Test");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip, source->clip());
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(engine::Resources::LoadAudioClip("Sound/None"), nullptr);
    engine::Resources::AddText("Sound/Unused", OneSecondWav());
    engine::Resources::LoadAudioClip("Sound/Unused");
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 1);
}

TEST_F(AudioTest, AMalformedClipIsLoggedAndNotLoaded) {
    engine::Resources::AddText("Sound/Bad", "RIFF....WAVE");
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::LoadAudioClip("Sound/Bad"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sound/Bad"));
}

TEST_F(AudioTest, APlayingSourceKeepsTimeAndStopsAtTheEnd) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    Frames(31);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, ALoopingSourceWrapsAround) {
    source->SetLoop(true);
    source->Play();
    Frames(90);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, TimeRunsUnscaled) {
    engine::Time::SetTimeScale(0.0f);
    source->Play();
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, ADelayedPlayCountsAsPlayingWhileItWaits) {
    source->PlayDelayed(0.5f);
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, PauseHoldsThePositionAndStopRewinds) {
    source->Play();
    Frames(15);
    source->Pause();
    Frames(15);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, NoClipNoPlayAndVolumeIsClamped) {
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioTest, UnloadedDataIsReadAgainOnPlay) {
    source->clip()->UnloadAudioData();
    EXPECT_EQ(source->clip()->loadState(), engine::AudioDataLoadState::Unloaded);
    EXPECT_FLOAT_EQ(source->clip()->length(), 1.0f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->loadState(), engine::AudioDataLoadState::Loaded);
}

TEST_F(AudioTest, DeactivatingTheObjectStopsTheSource) {
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace

namespace {

TEST_F(AudioTest, TheMixerRecordsEveryStartOnlyWhileRecording) {
    source->Play();
    EXPECT_TRUE(engine::AudioMixer::starts().empty()) << "recording is off unless asked for";
    engine::AudioMixer::SetRecording(true);
    Frames(30);
    source->SetVolume(0.25f);
    source->PlayDelayed(0.5f);
    source->Stop();
    source->Play();
    const std::vector<engine::AudioMixer::Start>& heard = engine::AudioMixer::starts();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].source, "Speaker");
    EXPECT_EQ(heard[0].clip, "Sound/Test");
    EXPECT_FLOAT_EQ(heard[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(heard[0].delay, 0.5f);
    EXPECT_EQ(heard[0].time, heard[1].time);
    EXPECT_NEAR(heard[0].time, 0.5, 1e-6);
    engine::AudioMixer::Clear();
    EXPECT_TRUE(engine::AudioMixer::starts().empty());
    engine::AudioMixer::SetRecording(false);
}

}  // namespace
