/*
 * Checks how AppSound turns settings into volumes and how it starts, stops and picks tracks. A
 * volume is the player's setting times a percentage of the sound group, taken when AppSound is
 * initialized and again when a change is applied. A test therefore sets its options first and then
 * calls AppSound::Initialize, or changes them later and applies them.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "foundation/GameSetting.h"
#include "tests/support/SoundFixture.h"
#include "ui/AppSound.h"

namespace {

using S = SettingType;

class AppSoundTest : public testsupport::SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        // AppSound is not initialized here, because several tests must change a setting before it
        // reads them.
        GameSetting::Initialize();
        app = engine::GameObject::Create("[App]");
    }
    void TearDown() override {
        AppSound::Destroy();
        SoundTest::TearDown();
    }
    static engine::AudioSource* Effect(UIEffectSound key) {
        // The lookup throws on an unknown key, and the table has to exist, so AppSound must be
        // initialized before this is called.
        return AppSound::Inst().uiSoundMgr.sounds->at(key).audio.get();
    }
    static engine::AudioSource* Track(BGMSoundType key) {
        return AppSound::Inst().uiBGMMgr.sounds->at(key).audio.get();
    }
    engine::GameObject* app = nullptr;
};

TEST_F(AppSoundTest, VolumesAreSettingTimesGroupPercent) {
    GameSetting::UpdateSetting(S::Volume_BGM, 0.5f, false);
    AppSound::Initialize(app);
    // Setting 0.5 times the music group's 80 percent gives 0.4. Effects keep setting 1 at 100
    // percent.
    EXPECT_FLOAT_EQ(AppSound::Inst().uiBGMMgr.volume, 0.4f);
    EXPECT_FLOAT_EQ(AppSound::Inst().uiSoundMgr.volume, 1.0f);
    EXPECT_EQ(AppSound::Inst().uiBGMMgr.goRoot->parentObject(), app);
}

TEST_F(AppSoundTest, WithEffectsOffEffectsStillStartAtVolumeZero) {
    GameSetting::UpdateSetting(S::Play_EFFECT, false, false);
    AppSound::Initialize(app);
    AppSound::PlayUISound(UIEffectSound::Ok, false, 0.0f, 0.0f);
    // Switching effects off mutes them rather than skipping them, so code that asks whether the
    // sound is playing still gets true.
    EXPECT_TRUE(Effect(UIEffectSound::Ok)->isPlaying());
    EXPECT_EQ(Effect(UIEffectSound::Ok)->volume(), 0.0f);
}

TEST_F(AppSoundTest, AVolumeChangedInTheOptionsIsHeardOnceApplied) {
    AppSound::Initialize(app);
    AppSound::PlayBGMSound(BGMSoundType::Main_1, false, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Track(BGMSoundType::Main_1)->volume(), 0.8f);
    GameSetting::UpdateSetting(S::Volume_BGM, 0.25f, false);
    AppSound::ApplySound();
    Frames(1);
    // 0.25 times 0.8 gives 0.2, read one frame after applying. ApplyBGMVolume below is heard
    // without a frame.
    EXPECT_FLOAT_EQ(Track(BGMSoundType::Main_1)->volume(), 0.2f);
    GameSetting::UpdateSetting(S::Play_BGM, false, false);
    AppSound::ApplyBGMVolume();
    EXPECT_EQ(Track(BGMSoundType::Main_1)->volume(), 0.0f);
}

TEST_F(AppSoundTest, AGivenVolumeIgnoresTheEffectSetting) {
    GameSetting::UpdateSetting(S::Volume_EFFECT, 0.1f, false);
    AppSound::Initialize(app);
    AppSound::PlayUISound(UIEffectSound::Cancel, 1.0f, false, 0.0f, 0.0f);
    // The given 1.0 replaces the setting: with the setting of 0.1 applied the result could not
    // reach 0.5. A factor of 0.5 is still applied to the given volume.
    EXPECT_FLOAT_EQ(Effect(UIEffectSound::Cancel)->volume(), 0.5f);
    AppSound::StopUISound(UIEffectSound::Cancel, 0.0f);
    EXPECT_FALSE(Effect(UIEffectSound::Cancel)->isPlaying());
}

TEST_F(AppSoundTest, RandomMusicStartsOnlyWhenNeitherMainTrackPlays) {
    AppSound::Initialize(app);
    AppSound::PlayRandomBGM();
    UIBGMManager& music = AppSound::Inst().uiBGMMgr;
    BGMSoundType first = music.eCurPlayType;
    EXPECT_TRUE(music.IsPlaying(first));
    // A main track is playing, so this call must leave it alone.
    AppSound::PlayRandomBGM();
    EXPECT_EQ(music.eCurPlayType, first);
    AppSound::StopBGMSound();
    EXPECT_FALSE(music.IsPlaying(first));
    AppSound::PlayRandomBGM();
    // After a stop the next pick is not the track that played last.
    EXPECT_NE(music.eCurPlayType, first);
}

TEST_F(AppSoundTest, SoundRowsAreReachableByGroupAndKey) {
    ASSERT_NE(AppSound::GetSound(SoundGroupType::BGM, 2), nullptr);
    EXPECT_EQ(AppSound::GetSound(SoundGroupType::BGM, 2)->filepath, "BGM/Two");
    EXPECT_EQ(AppSound::GetSound(SoundGroupType::Cheer, 1), nullptr);
}

}  // namespace
