/*
 * Runs a GameSound over a four-row sound list and checks its volumes, cheers, songs, fades and
 * pausing. SetUp writes the table texts and one generated clip per path first, then loads the
 * tables, so that the player finds both when a test initializes it. Tests change settings through
 * the Set helpers and look straight into the player's maps and audio sources. Each test calls
 * sound.Initialize() itself, which lets a setting written before it count from the start. TearDown
 * goes the other way round: the player first, then the tables, then the loaded assets.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/Wav.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "match/presentation/GameSound.h"
#include "match/presentation/SoundGroupTBL.h"
#include "match/presentation/SoundListTBL.h"
#include "tests/support/World.h"

namespace {

// A match's sound players over a small sound list: the catcher's catch and the idle crowd
// (effects), the two strike-out cheers, group volumes Effect 50 and Cheer 100.
class GameSoundTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        AssetLoader::UnLoadResc();
        // After the first cell a row holds group, key, path, volume in percent and loop flag. The
        // crowd's 80 is read back as 0.8 and its 1 makes the source loop.
        engine::Resources::AddText("TBL/Machanism/SoundList",
                                   "1,2,17,Match/CatcherCatch,100,0\n"
                                   "2,2,29,Match/CrowdIdle,80,1\n"
                                   "3,3,3,Cheer_Home,100,0\n"
                                   "4,3,6,Cheer_Away,100,0\n");
        engine::Resources::AddText("TBL/Machanism/SoundGroup", "2,50\n3,100\n");
        // The rows leave out the folder: an effect's path is looked up under Sound/ and a cheer's
        // under Sound/cheersong/. Song has a clip but no row, since songs are asked for by name.
        for (const char* clip :
             {"Sound/Match/CatcherCatch", "Sound/Match/CrowdIdle", "Sound/cheersong/Cheer_Home",
              "Sound/cheersong/Cheer_Away", "Sound/cheersong/Song"})
            engine::Resources::AddText(clip, engine::Wav::Write({1000, 1, std::vector<int16_t>(2000, 1000)}));
        SoundListTBL::Inst().Initialize();
        SoundGroupTBL::Inst().Initialize();
        engine::LogCapture quiet;
        GameSetting::Initialize();
    }
    void TearDown() override {
        sound.Destroy();
        SoundListTBL::Inst().Destroy();
        SoundGroupTBL::Inst().Destroy();
        AssetLoader::UnLoadResc();
        WorldTest::TearDown();
    }
    static void Set(SettingType type, float value) {
        engine::LogCapture quiet;
        GameSetting::UpdateSetting(type, value, true);
    }
    // Without this overload a false would turn into 0.0f and be stored as a number instead of a
    // switch.
    static void Set(SettingType type, bool value) {
        engine::LogCapture quiet;
        GameSetting::UpdateSetting(type, value, true);
    }
    // at() throws for a key without an entry, so asking for an unlisted sound fails the test.
    engine::AudioSource* Effect(EffectSoundType type) { return sound.sndEffect.sounds->at(type).audio.get(); }
    engine::AudioSource* Cheer(CheerSoundType type) {
        return sound.sndCheer.manager.sounds->at(type).audio.get();
    }

    // Declared before the player, so it is built first and outlives it.
    testsupport::TempDataDir dir;
    GameSound sound;
};

// Only keys with a row get an entry. Group 2 has two rows and group 3 has two, and the cheer
// player adds one slot of its own for songs.
TEST_F(GameSoundTest, BothPlayersHangUnderTheSoundRootWithTheListedKeysOnly) {
    sound.Initialize();
    engine::GameObject* root = engine::GameObject::Find("[SOUND]");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(sound.sndEffect.sounds->size(), 2u);
    EXPECT_EQ(sound.sndCheer.manager.sounds->size(), 3u) << "the two cheers and the song slot";
    EXPECT_TRUE(Effect(EffectSoundType::CrowdIdle)->loop());
    EXPECT_FLOAT_EQ(sound.sndEffect.sounds->at(EffectSoundType::CrowdIdle).volume, 0.8f);
    sound.Destroy();
    // A frame is run before the lookup so that a deferred destroy can finish.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("[SOUND]"), nullptr);
}

// A player's volume is the setting times the group's percentage: 0.8 * 50 / 100 = 0.4. The switch
// and the volume setting act differently: the switch only silences, while a setting of 0 keeps the
// sound from starting.
TEST_F(GameSoundTest, TheVolumesComeFromTheSettingsAndTheGroupTable) {
    Set(SettingType::Volume_EFFECT, 0.8f);
    sound.Initialize();
    EXPECT_FLOAT_EQ(sound.sndEffect.volume, 0.4f) << "0.8 of a group at 50";
    EXPECT_FLOAT_EQ(sound.sndCheer.manager.volume, 1.0f);

    Set(SettingType::Play_EFFECT, false);
    sound.SetEffectVolume();
    EXPECT_FLOAT_EQ(sound.sndEffect.volume, 0.0f);
    sound.PlaySound(EffectSoundType::CatcherCatch);
    EXPECT_TRUE(Effect(EffectSoundType::CatcherCatch)->isPlaying()) << "switched off, the sound still starts";
    EXPECT_FLOAT_EQ(Effect(EffectSoundType::CatcherCatch)->volume(), 0.0f);

    Set(SettingType::Volume_EFFECT, 0.0f);
    // The sound is still running from the step above and has to be stopped, or the last check
    // would see the old playback. SetEffectVolume is not called again, so PlaySound itself must
    // look at the setting.
    sound.sndEffect.Stop(EffectSoundType::CatcherCatch, 0.0f);
    sound.PlaySound(EffectSoundType::CatcherCatch);
    EXPECT_FALSE(Effect(EffectSoundType::CatcherCatch)->isPlaying()) << "a volume of 0 starts nothing";
}

TEST_F(GameSoundTest, ACheerBreaksOffTheOthersUnlessTheCheerVolumeIsZero) {
    sound.Initialize();
    sound.PlayCheer(CheerSoundType::StrikeOut_Home);
    EXPECT_TRUE(Cheer(CheerSoundType::StrikeOut_Home)->isPlaying());
    sound.PlayCheer(CheerSoundType::StrikeOut_Away);
    EXPECT_FALSE(Cheer(CheerSoundType::StrikeOut_Home)->isPlaying());
    EXPECT_TRUE(Cheer(CheerSoundType::StrikeOut_Away)->isPlaying());

    // At volume 0 the call neither starts the new cheer nor stops the one before, so Away goes on.
    Set(SettingType::Volume_CHEERSONG, 0.0f);
    sound.PlayCheer(CheerSoundType::StrikeOut_Home);
    EXPECT_TRUE(Cheer(CheerSoundType::StrikeOut_Away)->isPlaying()) << "the running cheer is not stopped";
    EXPECT_FALSE(Cheer(CheerSoundType::StrikeOut_Home)->isPlaying());
}

TEST_F(GameSoundTest, ACheerSongIsLoadedOnceAndAPathIsNoSongName) {
    sound.Initialize();
    sound.PlayCheer("Song");
    EXPECT_TRUE(sound.isPlayingCheer());
    const auto clip = sound.sndCheer.dicClip.at("Song");
    // The second request must find the stored clip, so the same pointer comes back and the count
    // stays at 2 + 1 = 3.
    sound.PlayCheer("Song");
    EXPECT_EQ(sound.sndCheer.dicClip.at("Song"), clip);
    EXPECT_EQ(sound.sndCheer.dicClip.size(), 3u) << "the two fixed cheers and the song";
    // Seen from the cheersong folder this path leads to a clip that exists, so it is the name that
    // gets refused. The running song is stopped all the same, and nothing is stored under the
    // name.
    sound.PlayCheer("../Match/CrowdIdle");
    EXPECT_FALSE(sound.isPlayingCheer());
    EXPECT_EQ(sound.sndCheer.dicClip.size(), 3u);
}

TEST_F(GameSoundTest, StoppingTheCheersFadesEverySlotOverASecond) {
    sound.Initialize();
    sound.PlayCheer("Song");
    sound.StopCheer(1.0f);
    // Frames are a sixtieth of a second: 30 of them are half of the fade, hence 0.5, and the
    // tolerance covers about one frame. The 32 further ones pass the full second. Max is the key
    // of the song slot.
    Frames(30);
    EXPECT_TRUE(sound.isPlayingCheer());
    EXPECT_NEAR(Cheer(CheerSoundType::Max)->volume(), 0.5f, 0.02f);
    Frames(32);
    EXPECT_FALSE(sound.isPlayingCheer());
}

TEST_F(GameSoundTest, PausingHoldsEverySoundAndResumingRestoresTheVolumes) {
    sound.Initialize();
    sound.PlaySound(EffectSoundType::CrowdIdle);
    sound.Pause();
    EXPECT_TRUE(Effect(EffectSoundType::CrowdIdle)->isPaused());
    // Changed during the pause without a call to SetEffectVolume, so UnPause has to work the
    // volume out anew: 0.5 * 50 / 100 = 0.25.
    Set(SettingType::Volume_EFFECT, 0.5f);
    sound.UnPause();
    EXPECT_TRUE(Effect(EffectSoundType::CrowdIdle)->isPlaying());
    EXPECT_FLOAT_EQ(sound.sndEffect.volume, 0.25f);
}

}  // namespace
