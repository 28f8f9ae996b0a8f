/*
 * Checks wave reading and writing, clip loading, the clock of an audio source, and the mixer that
 * records starts and sums what sources have played. The wave tests work on byte strings alone; the
 * others drive sources frame by frame and compare their clock or the mixed samples with worked
 * values. Whether the mixer is heard is a shared switch that decides if Play reads a clip's
 * samples and if the source enters the mix, so a test that needs either turns it on before Play.
 * The fixture's clips have 1000 frames a second, so one frame of sound is one millisecond.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Wav.h"
#include "tests/support/World.h"

namespace {

using engine::AudioSource;

// A one-second mono clip at 1000 frames per second.
std::string OneSecondWav() {
    // 1000 samples at 1000 a second on one channel last 1 s. The value 100 is not zero, so a later
    // test can tell samples that were read from silence.
    engine::PcmData pcm{1000, 1, std::vector<int16_t>(1000, 100)};
    return engine::Wav::Write(pcm);
}

// A wave whose samples come after a long chunk of no interest to the reader, as editors write one.
std::string WavWithLongChunkFirst(std::size_t chunkBytes, int frames) {
    // chunkBytes has to be even: RIFF pads a chunk of odd length with one more byte, and none is
    // added here.
    const std::string plain = engine::Wav::Write({1000, 1, std::vector<int16_t>(frames, 7)});
    std::string chunk = "LIST";
    // Writes the chunk's size low byte first, shifting before masking: 5000 is 0x1388 and becomes
    // 88 13 00 00.
    for (int i = 0; i < 4; ++i) chunk += static_cast<char>(chunkBytes >> (8 * i) & 0xff);
    chunk.append(chunkBytes, 'x');
    // After "RIFF", its size, "WAVE" and the 24 bytes of the format chunk.
    return plain.substr(0, 36) + chunk + plain.substr(36);
}

// The mix heard while it lives, as the audio device has it.
struct Heard {
    // The destructor turns the switch off again even when a failed ASSERT leaves the test early,
    // so later tests start unheard.
    Heard() { engine::AudioMixer::SetHeard(true); }
    ~Heard() { engine::AudioMixer::SetHeard(false); }
};

class AudioTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The wave's bytes are registered under a name, so loading the clip needs no file.
        engine::Resources::AddText("Sound/Test", OneSecondWav());
        source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(engine::Resources::LoadAudioClip("Sound/Test"));
    }
    AudioSource* source = nullptr;
};

TEST(WavTest, WriteThenReadGivesTheSamples) {
    // Six samples on two channels are three frames, and the values include both ends of the 16-bit
    // range.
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
    // Byte 34 is the low byte of the header's bits per sample, so this turns 16 into 8 and leaves
    // the rest of the file intact.
    eightBit[34] = 8;
    // In the second case the header still states 200 bytes of samples while only 190 are left.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a RIFF wave"},
        {good.substr(0, good.size() - 10), "no complete data chunk"},
        {eightBit, "only 16-bit PCM"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        EXPECT_FALSE(engine::Wav::Read(bytes, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        // Reading the format alone must refuse the same files in the same words as reading the
        // whole.
        std::string formatError;
        EXPECT_FALSE(engine::Wav::ReadFormat(bytes, formatError));
        EXPECT_EQ(formatError, error);
    }
}

TEST(WavTest, AHeadOfTheFileGivesTheFormatOrSaysItIsTooShort) {
    const std::string bytes = WavWithLongChunkFirst(5000, 300);
    std::string error;
    const std::optional<engine::WavFormat> whole = engine::Wav::ReadFormat(bytes, error);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->frames, 300);
    // Tries each possible length of the head, from nothing to the whole file, so each boundary
    // between fields is cut once.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        // The full size goes in beside the head, which lets the reader tell a head that is merely
        // short from a file that is broken.
        std::optional<engine::WavFormat> format =
            engine::Wav::ReadFormat(bytes.substr(0, cut), bytes.size(), error);
        if (format) {
            EXPECT_EQ(format->frames, whole->frames) << cut;
            EXPECT_EQ(format->frequency, whole->frequency) << cut;
        } else {
            EXPECT_EQ(error, "") << "a head of " << cut << " bytes is too short, not broken";
        }
        // The header of the data chunk is the last thing the reader needs.
        EXPECT_EQ(format.has_value(), cut >= 36 + 8 + 5000 + 8) << cut;
    }
}

TEST(WavTest, AHeadIsRefusedForTheReasonsTheWholeFileIs) {
    const std::string good = WavWithLongChunkFirst(10, 100);
    // The second file lacks 10 of its 200 sample bytes. The third states a chunk of 65535 bytes in
    // a file of 44, so no data chunk can follow it.
    const std::pair<std::string, std::string> cases[] = {
        {"RIFF", "not a RIFF wave"},
        {good.substr(0, good.size() - 10), "no complete data chunk"},
        {good.substr(0, 36) + "LIST" + std::string("\xff\xff\x00\x00", 4), "no complete data chunk"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        // In the second case the data chunk's header ends at byte 36 + 8 + 10 + 8 = 62, inside
        // these 64, so the missing samples can be noticed only by comparing the stated size with
        // the full one.
        EXPECT_FALSE(engine::Wav::ReadFormat(bytes.substr(0, 64), bytes.size(), error));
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
        // Overwrites the rate in bytes 24 to 27 and the channel count in bytes 22 and 23, both low
        // byte first.
        for (int i = 0; i < 4; ++i) bytes[24 + i] = static_cast<char>(rate >> (8 * i) & 0xff);
        bytes[22] = static_cast<char>(channels & 0xff);
        bytes[23] = static_cast<char>(channels >> 8);
        std::string error;
        auto read = engine::Wav::Read(bytes, error);
        EXPECT_EQ(read.has_value(), accepted) << error;
        if (!read) continue;
        // Written again, the header states the same format.
        std::string again = engine::Wav::Write(*read);
        // These six bytes are the channel count and the rate together.
        EXPECT_EQ(again.substr(22, 6), bytes.substr(22, 6));
        auto reread = engine::Wav::Read(again, error);
        ASSERT_TRUE(reread) << error;
        EXPECT_EQ(reread->frequency, read->frequency);
    }
}

TEST_F(AudioTest, ClipsLoadOnceAndUnusedOnesAreUnloaded) {
    auto clip = engine::Resources::LoadAudioClip("Sound/Test");
    ASSERT_TRUE(clip);
    // Equal pointers show that the second load returned the clip the source already holds.
    EXPECT_EQ(clip, source->clip());
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(engine::Resources::LoadAudioClip("Sound/None"), nullptr);
    engine::Resources::AddText("Sound/Unused", OneSecondWav());
    // The returned pointer is dropped at once, so this clip is the one nobody uses, while
    // "Sound/Test" is held by the source. Hence the count of 1 below.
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
    // 30 frames make 0.5 s, so a frame here is 1/60 s. The 31 that follow bring the total to 61,
    // just over the clip's 1 s, so rounding cannot leave it short of its end.
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    Frames(31);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, ALoopingSourceWrapsAround) {
    source->SetLoop(true);
    source->Play();
    // 90 frames are 1.5 s: once through the 1 s clip and 0.5 s into the second round.
    Frames(90);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, TimeRunsUnscaled) {
    // Scaled time stands still at 0, so the half second measured below can come only from unscaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    source->Play();
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, ADelayedPlayCountsAsPlayingWhileItWaits) {
    source->PlayDelayed(0.5f);
    // These 30 frames use up the delay of 0.5 s without moving the position; the next 30 play the
    // clip's first half.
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
    // Another 0.25 s passes while paused and must not be added to the position.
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
    // Needed before Play: an unheard source keeps time without reading its samples, and the clip
    // would stay unloaded.
    Heard heard;
    source->clip()->UnloadAudioData();
    EXPECT_EQ(source->clip()->loadState(), engine::AudioDataLoadState::Unloaded);
    // The length remains known without the samples.
    EXPECT_FLOAT_EQ(source->clip()->length(), 1.0f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->loadState(), engine::AudioDataLoadState::Loaded);
}

// A name is looked up with each ending in turn; only a regular file ends the look-up, and a sound
// takes the wave of its name before a text of the same name.
TEST_F(AudioTest, ALookUpTakesTheFirstRegularFileOfTheNameAndASoundItsWave) {
    testsupport::TempDataDir dir;
    const std::filesystem::path& folder = dir.path();
    // A directory that bears the name of a text file: the look-up has to pass over it and go on to
    // the .json.
    std::filesystem::create_directories(folder / "A" / "Folder.txt");
    std::ofstream(folder / "A" / "Folder.json") << "json";
    // Opening a pipe for reading waits for a writer, and none ever comes, so a look-up that opened
    // it instead of checking its kind would hang the test.
    ASSERT_EQ(::mkfifo((folder / "A" / "Pipe.txt").c_str(), 0600), 0);
    std::ofstream(folder / "A" / "Pipe.json") << "behind a pipe";
    std::ofstream(folder / "A" / "Both.txt") << "text";
    std::ofstream(folder / "A" / "Both.json") << "not this";
    // An empty file is still found: its text is "", which differs from the nullopt of a missing
    // name.
    std::ofstream(folder / "A" / "Empty.txt");
    std::ofstream(folder / "A" / "Sound.txt") << "a text beside the wave";
    std::ofstream(folder / "A" / "Sound.wav", std::ios::binary) << OneSecondWav();
    // Without any ending, for the sound loaded by its bare name below.
    std::ofstream(folder / "A" / "Bare", std::ios::binary) << OneSecondWav();
    engine::Resources::SetContentRoot(folder);
    const struct {
        const char* name;
        std::optional<std::string> text;
    } cases[] = {
        {"A/Folder", "json"},
        {"A/Pipe", "behind a pipe"},
        {"A/Both", "text"},
        {"A/Empty", ""},
        {"A/None", std::nullopt},
        {"A/Sound", "a text beside the wave"},
        {"A/Folder.txt", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Resources::LoadText(c.name), c.text) << c.name;
    EXPECT_TRUE(engine::Resources::Exists("A/Pipe"));
    EXPECT_FALSE(engine::Resources::Exists("A/Folder.txt"));
    for (const char* sound : {"A/Sound", "A/Bare"}) {
        auto clip = engine::Resources::LoadAudioClip(sound);
        ASSERT_TRUE(clip) << sound;
        EXPECT_FLOAT_EQ(clip->length(), 1.0f) << sound;
    }
}

TEST_F(AudioTest, AClipIsLoadedWithoutItsDataAndAnUnheardPlayDoesNotReadIt) {
    testsupport::TempDataDir dir;
    const std::filesystem::path& folder = dir.path();
    std::filesystem::create_directories(folder / "Sound");
    {
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before anything loads them.
        std::ofstream(folder / "Sound" / "File.wav", std::ios::binary) << OneSecondWav();
        std::ofstream(folder / "Sound" / "Empty.wav", std::ios::binary);
        std::ofstream(folder / "Sound" / "LongHead.wav", std::ios::binary)
            << WavWithLongChunkFirst(6000, 500);
        // One sample of two bytes is missing at the end. The format is still readable from the
        // head, so the loss has to be found from the file's size.
        const std::string cut = WavWithLongChunkFirst(10, 5000);
        std::ofstream(folder / "Sound" / "Cut.wav", std::ios::binary) << cut.substr(0, cut.size() - 2);
    }
    engine::Resources::SetContentRoot(folder);
    auto clip = engine::Resources::LoadAudioClip("Sound/File");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->loadState(), engine::AudioDataLoadState::Unloaded);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    // The frame count and length come from the header, as the samples are not loaded yet.
    EXPECT_EQ(clip->samples(), 1000);
    {
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::LoadAudioClip("Sound/Empty"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sound/Empty"));
        EXPECT_EQ(engine::Resources::LoadAudioClip("Sound/Cut"), nullptr) << "the samples end early";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no complete data chunk"));
    }
    // Its format lies past the bytes read first: the whole file is read.
    auto longHead = engine::Resources::LoadAudioClip("Sound/LongHead");
    ASSERT_TRUE(longHead);
    EXPECT_FLOAT_EQ(longHead->length(), 0.5f);
    source->SetClip(clip);
    source->Play();
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f) << "an unheard source keeps time";
    EXPECT_EQ(clip->loadState(), engine::AudioDataLoadState::Unloaded);
    {
        // Playing again while heard is what reads the samples; the clip stays loaded after the
        // switch goes off.
        Heard heard;
        source->Play();
    }
    EXPECT_EQ(clip->loadState(), engine::AudioDataLoadState::Loaded);
    EXPECT_EQ(clip->data().samples, std::vector<int16_t>(1000, 100));
}

TEST_F(AudioTest, DeactivatingTheObjectStopsTheSource) {
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace

namespace {

TEST_F(AudioTest, TheMixerRecordsEveryStartOnlyWhileRecording) {
    // Started before recording is on, so it must not appear among the two starts counted below.
    source->Play();
    EXPECT_TRUE(engine::AudioMixer::starts().empty()) << "recording is off unless asked for";
    engine::AudioMixer::SetRecording(true);
    Frames(30);
    source->SetVolume(0.25f);
    source->PlayDelayed(0.5f);
    // Stopping is not a start: only the delayed play and the play after it are recorded.
    source->Stop();
    source->Play();
    const std::vector<engine::AudioMixer::Start>& heard = engine::AudioMixer::starts();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].source, "Speaker");
    EXPECT_EQ(heard[0].clip, "Sound/Test");
    EXPECT_FLOAT_EQ(heard[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(heard[0].delay, 0.5f);
    // No frame runs between the two plays, so they bear the same time, 30 frames or 0.5 s in.
    EXPECT_EQ(heard[0].time, heard[1].time);
    EXPECT_NEAR(heard[0].time, 0.5, 1e-6);
    // heard refers to the mixer's own list, so its entries must not be read after this.
    engine::AudioMixer::Clear();
    EXPECT_TRUE(engine::AudioMixer::starts().empty());
    // The switch belongs to the mixer, not to this test, and would otherwise stay on for the next.
    engine::AudioMixer::SetRecording(false);
}

}  // namespace

namespace {

// A mono clip whose every sample is its own index, at 1000 frames a second.
std::shared_ptr<engine::AudioClip> Ramp(const std::string& name, int frames) {
    engine::PcmData pcm{1000, 1, {}};
    // The stored value is ten times the frame's index, so frame 99 holds 990 and a mixed sample
    // tells which frame it came from. Up to 3277 frames fit in 16 bits, the last holding 32760.
    for (int i = 0; i < frames; ++i) pcm.samples.push_back(static_cast<int16_t>(i * 10));
    return std::make_shared<engine::AudioClip>(name, std::move(pcm));
}

std::vector<float> Mixed(int frames, int channels) {
    // Mix adds to what the buffer holds, so it starts as zeros. At 1000 frames a second, the
    // clips' own rate, one output frame is one clip frame.
    std::vector<float> out(static_cast<std::size_t>(frames * channels));
    engine::AudioMixer::Mix(out, 1000, channels);
    return out;
}

}  // namespace

TEST_F(AudioTest, TheMixIsWhatEachPlayingSourcePlayedLastAtItsVolume) {
    Heard heard;
    source->SetClip(Ramp("Ramp", 1000));
    source->SetVolume(0.5f);
    auto* loud = engine::GameObject::Create("Loud")->AddComponent<AudioSource>();
    loud->SetClip(Ramp("Loud", 1000));
    source->Play();
    // Six frames of 0.1 s put the first source at 0.6 s before the second starts; one more frame
    // then moves both by 0.1 s.
    Frames(6, 0.1);
    loud->Play();
    Frames(1, 0.1);
    // 0.6 s to 0.7 s of the first clip at half volume, and the first tenth of the second, on both channels.
    const std::vector<float> out = Mixed(100, 2);
    for (int i = 0; i < 100; i += 33) {
        // At i = 99 the first clip gives 699 * 10 * 0.5 = 3495 and the second 990, together 4485 /
        // 32768, about 0.137.
        const float expected = ((600 + i) * 10 * 0.5f + i * 10) / 32768.0f;
        EXPECT_NEAR(out[static_cast<std::size_t>(i * 2)], expected, 1e-5f) << i;
        EXPECT_NEAR(out[static_cast<std::size_t>(i * 2 + 1)], expected, 1e-5f) << i;
    }
    loud->Pause();
    // The mix ends at the source's present position, so a single frame is the last one played,
    // frame 699, and not frame 600.
    EXPECT_NEAR(Mixed(1, 1)[0], 699 * 10 * 0.5f / 32768.0f, 1e-5f) << "a paused source is silent";
    source->Stop();
    EXPECT_EQ(Mixed(1, 1)[0], 0.0f);
    // Set playing again so that the silence below is due to its destruction and not to the pause.
    loud->UnPause();
    engine::GameObject::Destroy(loud->gameObject());
    // Destroy takes effect as a frame runs, not at the call.
    Frames(1);
    EXPECT_EQ(Mixed(1, 1)[0], 0.0f) << "a destroyed source is gone from the mix";
}

TEST_F(AudioTest, ALoopingSourceMixesAcrossItsEndAndTheMixStaysInRange) {
    Heard heard;
    source->SetClip(Ramp("Ramp", 100));
    source->SetLoop(true);
    source->Play();
    // 0.15 s through a clip of 0.1 s leaves the position at 0.05 s, so the last 100 frames played
    // are 50 to 99 and then 0 to 49.
    Frames(1, 0.15);
    // 0.05 s into its second time round: the end of the first time, then its start.
    const std::vector<float> out = Mixed(100, 1);
    EXPECT_NEAR(out[0], 50 * 10 / 32768.0f, 1e-5f);
    EXPECT_NEAR(out[49], 99 * 10 / 32768.0f, 1e-5f);
    EXPECT_NEAR(out[50], 0.0f, 1e-5f);
    // The buffer is almost full before the mix. Frames 46 to 49 add about 0.014 each, which would
    // make 1.013, so the result has to be held at 1.
    std::vector<float> loud(4, 0.999f);
    engine::AudioMixer::Mix(loud, 1000, 1);
    EXPECT_EQ(loud, std::vector<float>(4, 1.0f));
}

TEST_F(AudioTest, AClipThatEndsInAFrameIsMixedToItsEndAndNothingIsFollowedUnheard) {
    source->SetClip(Ramp("Ramp", 100));
    {
        // Lives only within these braces, so the mixer is unheard again for the play that follows
        // them.
        Heard heard;
        source->Play();
        Frames(1, 0.12);
        ASSERT_FALSE(source->isPlaying());
        // The frame ran 20 ms past the clip's end: the clip's last 80 ms, then silence.
        const std::vector<float> out = Mixed(100, 1);
        // The last 100 ms run from 20 ms to 120 ms, so out[0] is clip frame 20 and out[79] is
        // frame 99, the last.
        EXPECT_NEAR(out[0], 20 * 10 / 32768.0f, 1e-5f);
        EXPECT_NEAR(out[79], 99 * 10 / 32768.0f, 1e-5f);
        EXPECT_EQ(out[80], 0.0f);
        EXPECT_EQ(Mixed(1, 1)[0], 0.0f) << "an ended clip is mixed once";
    }
    source->Play();
    Frames(1, 0.05);
    // After 0.05 s the clip's last played frame is 49, which holds 490, so a source that was
    // followed would give a value other than 0.
    EXPECT_EQ(Mixed(1, 1)[0], 0.0f) << "a source played while nobody hears is not followed";
}
