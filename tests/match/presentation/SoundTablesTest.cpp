/*
 * Checks the two sound tables, the component that fades audio sources, and the background music
 * and effect players of the UI. The table tests swap in their own text with Reload, then destroy
 * and initialize the table to read it. The fade tests drive one looping source frame by frame, at
 * sixty frames a second, and compare its volume with the speed asked for. The player tests build
 * the players over the sounds the shared fixture provides and follow which track is current and
 * which still sounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "foundation/SoundFading.h"
#include "match/presentation/SoundGroupTBL.h"
#include "match/presentation/SoundListTBL.h"
#include "match/presentation/UIBGMManager.h"
#include "match/presentation/UISoundManager.h"
#include "tests/support/SoundFixture.h"

namespace {

class SoundTablesTest : public testsupport::SoundTest {
  protected:
    // Only replaces the text and drops what was loaded before, in that order, so that the next
    // load reads the new text. The table keeps its old rows until the test calls Destroy and
    // Initialize.
    void Reload(std::string_view file, std::string text) {
        engine::Resources::AddText(std::string("TBL/Machanism/") + std::string(file), std::move(text));
        AssetLoader::UnLoadResc();
    }
};

// Group and key make one number, group * 10000 + key: group 2 and key 17 give 20017. The first
// cell, 9, plays no part in it.
TEST_F(SoundTablesTest, ASoundIsStoredUnderItsGroupAndKey) {
    Reload("SoundList", "9,2,17,UI/Seventeen,80,1\n");
    SoundListTBL::Inst().Destroy();
    ASSERT_TRUE(SoundListTBL::Inst().Initialize());
    ASSERT_EQ(SoundListTBL::Inst().lstSound.dicData.count(20017), 1u);
    const SoundData* data = SoundListTBL::GetSound(SoundGroupType::Effect, 17);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->loop);
    EXPECT_EQ(data->adjustVolume, 80);
    EXPECT_EQ(data->filepath, "UI/Seventeen");
    EXPECT_EQ(SoundListTBL::Inst().ToString(), "SoundListTBL(1)");
}

TEST_F(SoundTablesTest, AMissingSoundIsNothingWithoutALine) {
    engine::LogCapture log;
    EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Effect, 999), nullptr);
    EXPECT_TRUE(log.lines().empty());
    // The second argument turns on logging of misses. The list behind SoundListTBL stays quiet, so
    // its callers have only the null to go by.
    SoundList logged("Logged", true);
    logged.GetSound(SoundGroupType::Effect, 999);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] Logged(0) : data(Effect.999) is not exists!"));
}

// The rows differ in their first cell, but both give 2 * 10000 + 5 = 20005. The later one is
// logged and dropped.
TEST_F(SoundTablesTest, ATakenSoundKeyIsLoggedAndTheFirstRowStays) {
    Reload("SoundList", "1,2,5,First,10,0\n2,2,5,Second,20,0\n");
    SoundListTBL::Inst().Destroy();
    engine::LogCapture log;
    SoundListTBL::Inst().Initialize();
    EXPECT_EQ(SoundListTBL::GetSound(SoundGroupType::Effect, 5)->filepath, "First");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sound key 20005 is taken"));
}

TEST_F(SoundTablesTest, ARepeatedGroupIsRefusedAndTheFirstValueStays) {
    Reload("SoundGroup", "2,70\n2,10\n");
    SoundGroupTBL::Inst().Destroy();
    engine::LogCapture log;
    SoundGroupTBL::Inst().Initialize();
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::Effect), 70);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] SoundGroupTBL(1) : data(Effect) add failed!"));
    // A group without a row gives 0 and an error line, so by the value alone it can't be told from
    // a group set to 0.
    EXPECT_EQ(SoundGroupTBL::GetData(SoundGroupType::Cheer), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] SoundGroupTBL(1) : type(Cheer) is not exists!"));
}

class SoundFadingTest : public testsupport::SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Player");
        fading = object->AddComponent<SoundFading>();
        audio = object->AddComponent<engine::AudioSource>();
        audio->SetClip(engine::Resources::LoadAudioClip("Sound/BGM/One"));
        // Looping keeps the end of the clip from stopping the source, so a source found stopped
        // was stopped by its fade.
        audio->SetLoop(true);
    }
    // Both components sit on the Player object; the fixture only points at them.
    SoundFading* fading = nullptr;
    engine::AudioSource* audio = nullptr;
};

// Speed is volume per second: from 1.0 to 0 at 2.0 takes 0.5 seconds, or 30 frames. After 29 the
// source must still play, and after 31 the fade is gone and the source stopped.
TEST_F(SoundFadingTest, AFadeOutToZeroAtSpeedTwoEndsAfterHalfASecondAndStops) {
    audio->Play();
    ASSERT_TRUE(fading->FadeOut(audio, 0.0f, 2.0f));
    Frames(29);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_TRUE(fading->IsExists(audio));
    Frames(2);
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_EQ(audio->volume(), 0.0f);
    EXPECT_FALSE(fading->IsExists(audio));
}

// A refused fade returns false and leaves no entry behind, which the empty list at the end
// confirms for all the calls together. With no speed the target is taken at once, and 1.5 ends up
// as 1.0.
TEST_F(SoundFadingTest, FadesAreRefusedWhereTheyCannotMove) {
    EXPECT_FALSE(fading->FadeIn(audio, 0.5f, 1.0f));  // not playing
    audio->Play();
    EXPECT_FALSE(fading->FadeIn(audio, 1.0f, 1.0f));  // already there
    EXPECT_FALSE(fading->FadeIn(audio, 1.5f, 0.0f));  // no speed: at once
    EXPECT_EQ(audio->volume(), 1.0f);
    audio->SetVolume(0.5f);
    EXPECT_FALSE(fading->FadeIn(audio, 0.2f, 1.0f));   // that is a fall
    EXPECT_FALSE(fading->FadeOut(audio, 0.8f, 1.0f));  // that is a rise
    EXPECT_FALSE(fading->FadeIn(nullptr, 1.0f, 1.0f));
    EXPECT_TRUE(fading->fadeInfos.empty());
}

// A source has at most one fade. The negative slope shows that the fall took the place of the
// rise, and the second Remove finds nothing left.
TEST_F(SoundFadingTest, ANewFadeReplacesTheSourcesOldOne) {
    audio->Play();
    audio->SetVolume(0.5f);
    ASSERT_TRUE(fading->FadeIn(audio, 1.0f, 1.0f));
    ASSERT_TRUE(fading->FadeOut(audio, 0.0f, 1.0f));
    EXPECT_EQ(fading->fadeInfos.size(), 1u);
    EXPECT_LT(fading->fadeInfos.front().slope, 0.0f);
    EXPECT_TRUE(fading->Remove(audio));
    EXPECT_FALSE(fading->Remove(audio));
}

// A player with no fade leaves the frame's walk; each way of beginning one must bring it back.
TEST_F(SoundFadingTest, EveryFadeBegunAfterTheLastEndedOrWasDroppedStillMoves) {
    audio->Play();
    struct Row {
        const char* begin;
        std::function<void()> act;
        float volume;  // a second later
    };
    // The rows run in order on one source, each starting at the volume the last one left: 1.0,
    // 0.5, 0.75, 0.25 and then 0.5. Changing their order would change what each can show.
    const std::vector<Row> rows = {
        {"a fall", [&] { fading->FadeOut(audio, 0.5f, 1.0f); }, 0.5f},
        {"a rise after the fall ended", [&] { fading->FadeIn(audio, 0.75f, 1.0f); }, 0.75f},
        {"a fall after the rise was removed",
         [&] {
             // From 0.75 to 1.0 at 0.01 takes 25 seconds, so this fade is surely still running
             // when it is removed.
             fading->FadeIn(audio, 1.0f, 0.01f);
             fading->Remove(audio);
             fading->FadeOut(audio, 0.25f, 1.0f);
         },
         0.25f},
        {"a rise after the fades were cleared",
         [&] {
             fading->FadeIn(audio, 1.0f, 0.01f);
             fading->Clear();
             fading->FadeIn(audio, 0.5f, 1.0f);
         },
         0.5f},
    };
    for (const Row& row : rows) {
        row.act();
        // The longest move is 0.5 at speed 1, half a second, so 60 frames are enough. The
        // comparison is exact, as a finished fade must land on its target.
        Frames(60);
        EXPECT_EQ(audio->volume(), row.volume) << row.begin;
        EXPECT_FALSE(fading->IsExists(audio)) << row.begin;
    }
}

class UISoundPlayersTest : public testsupport::SoundTest {
  protected:
    // The players are destroyed by hand before the base fixture takes down what they use.
    void TearDown() override {
        bgm.Destroy();
        effects.Destroy();
        SoundTest::TearDown();
    }
    UIBGMManager bgm;
    UISoundManager effects;
};

// Max stands for no track chosen yet. Initialize picks one of the two loaded tracks, and as either
// may come the check allows both.
TEST_F(UISoundPlayersTest, PlayersRegisterWhatTheListHasUnderTheirOwnObjects) {
    engine::GameObject* app = engine::GameObject::Create("[App]");
    EXPECT_EQ(bgm.eCurPlayType, BGMSoundType::Max);
    bgm.Initialize(app);
    effects.Initialize(app);
    EXPECT_EQ(bgm.goRoot->name(), "UIBGM");
    EXPECT_EQ(bgm.goRoot->parentObject(), app);
    EXPECT_EQ(effects.goRoot->name(), "UISound");
    EXPECT_EQ(bgm.sounds->size(), 2u);
    EXPECT_EQ(effects.sounds->size(), 2u);
    EXPECT_FLOAT_EQ(effects.sounds->at(UIEffectSound::Cancel).volume, 0.5f);
    EXPECT_TRUE(bgm.eCurPlayType == BGMSoundType::Main_1 || bgm.eCurPlayType == BGMSoundType::Main_2);
    bgm.Destroy();
    // Here too a frame passes before the root object is looked for.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("UIBGM"), nullptr);
}

TEST_F(UISoundPlayersTest, TracksTakeTurnsSkippingThoseNotLoaded) {
    bgm.Initialize(nullptr);
    // Initialize has already chosen a track, so the current one is set by hand to give the turn a
    // known start.
    bgm.eCurPlayType = BGMSoundType::Main_1;
    bgm.PlayRandom();
    EXPECT_EQ(bgm.eCurPlayType, BGMSoundType::Main_2);
    EXPECT_TRUE(bgm.IsPlaying(BGMSoundType::Main_2));
    Frames(30);        // faded in
    bgm.PlayRandom();  // Main_3 has no row: back to Main_1, Main_2 fades out at rate 0.5
    EXPECT_EQ(bgm.eCurPlayType, BGMSoundType::Main_1);
    EXPECT_TRUE(bgm.IsPlaying(BGMSoundType::Main_2));
    // At rate 0.5 the fade from full volume takes 2 seconds, so Main_2 is still heard right after
    // the change and is silent at 2.1.
    Seconds(2.1);
    EXPECT_FALSE(bgm.IsPlaying(BGMSoundType::Main_2));
    EXPECT_TRUE(bgm.IsPlaying(BGMSoundType::Main_1));
}

TEST_F(UISoundPlayersTest, WithOneTrackLoadedItKeepsPlayingWithoutARestart) {
    // Taken away before Initialize, so that Main_1 has a row but no clip and gets no entry.
    engine::Resources::RemoveText("Sound/BGM/One");
    bgm.Initialize(nullptr);
    EXPECT_EQ(bgm.sounds->size(), 1u);
    bgm.eCurPlayType = BGMSoundType::Main_2;
    bgm.Play(BGMSoundType::Main_2, false, 0.0f, 0.0f);
    Frames(30);
    bgm.PlayRandom();
    EXPECT_EQ(bgm.eCurPlayType, BGMSoundType::Main_2);
    // 30 frames of playing are 0.5 seconds. Had PlayRandom started the track again, its time would
    // be back near 0.
    EXPECT_NEAR(bgm.sounds->at(BGMSoundType::Main_2).audio->time(), 0.5f, 1e-4f);
}

}  // namespace
