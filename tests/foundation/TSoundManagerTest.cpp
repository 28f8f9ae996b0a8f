/*
 * Checks TSoundManager with three keys: A at volume 1 without looping, B at volume 0.5 with
 * looping, and Silent without a clip. Each test gets a freshly filled manager, calls Play, Stop,
 * Pause or SetActive, steps the frames itself and then reads the AudioSource behind the key. The
 * fade tests count frames at 60 to the second, so their expected volumes depend on that step.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "foundation/TSoundManager.h"
#include "foundation/TSoundManagerObjects.h"
#include "tests/support/SoundFixture.h"

namespace {

enum class Key { A = 1, B = 2, Silent = 3 };

}  // namespace

// The names of the key objects come from this table: the source of Key::A is expected to be called
// "A" below.
template <>
struct EnumNames<Key> {
    static constexpr std::pair<Key, std::string_view> entries[] = {
        {Key::A, "A"}, {Key::B, "B"}, {Key::Silent, "Silent"}};
};

namespace {

class TSoundManagerTest : public testsupport::SoundTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, and the clip is registered under its path before
        // LoadAudioClip asks for it.
        SoundTest::SetUp();
        engine::Resources::AddText("Sound/Long", Tone(10.0f));
        mgr.Initialize(nullptr);
        mgr.Add(Key::A, engine::Resources::LoadAudioClip("Sound/Long"), 1.0f, false);
        mgr.Add(Key::B, engine::Resources::LoadAudioClip("Sound/Long"), 0.5f, true);
        mgr.Add(Key::Silent, nullptr, 1.0f, false);
    }
    void TearDown() override {
        // One test has already destroyed the manager when this runs, so a second Destroy must do
        // no harm.
        mgr.Destroy();
        SoundTest::TearDown();
    }
    // Reads the manager's own map; at() throws for a key that was never added. The test of Destroy
    // therefore fetches its pointer beforehand.
    engine::AudioSource* Source(Key key) { return mgr.sounds->at(key).audio.get(); }

    TSoundManager<Key> mgr;
};

TEST_F(TSoundManagerTest, KeysHangUnderTheRootWithTheFadeComponent) {
    engine::GameObject* root = mgr.goRoot.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Sound(s)");
    EXPECT_NE(root->GetComponent<SoundFading>(), nullptr);
    EXPECT_EQ(Source(Key::A)->gameObject()->parentObject(), root);
    EXPECT_EQ(Source(Key::A)->name(), "A");
    EXPECT_TRUE(Source(Key::B)->loop());
    EXPECT_FALSE(Source(Key::A)->isPlaying());
}

TEST_F(TSoundManagerTest, APlayingKeyRestartsOnlyWhenForced) {
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    // Thirty frames are half a second of playback. The unforced second Play leaves the position at
    // 0.5, while the forced one puts it back to 0.
    Frames(30);
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    EXPECT_NEAR(Source(Key::A)->time(), 0.5f, 1e-4f);
    mgr.Play(Key::A, true, 0.0f, 0.0f);
    EXPECT_EQ(Source(Key::A)->time(), 0.0f);
    EXPECT_TRUE(mgr.IsPlaying(Key::A));
}

TEST_F(TSoundManagerTest, PlayTakesManagerTimesKeyVolumeOrTheGivenVolume) {
    mgr.SetVolume(0.5f);
    // Manager 0.5 times key 0.5 gives 0.25. The explicit 0.8 then replaces the key's volume,
    // giving 0.5 * 0.8 = 0.4; B is already playing, so that call has to be forced.
    mgr.Play(Key::B, false, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Source(Key::B)->volume(), 0.25f);
    mgr.Play(Key::B, 0.8f, true, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Source(Key::B)->volume(), 0.4f);
}

TEST_F(TSoundManagerTest, AFadeInReachesItsTargetOverTheFadeTime) {
    mgr.SetVolume(0.8f);
    mgr.Play(Key::A, false, 1.0f, 0.0f);
    EXPECT_EQ(Source(Key::A)->volume(), 0.0f);
    Frames(30);
    EXPECT_NEAR(Source(Key::A)->volume(), 0.4f, 1e-4f);
    // This makes 61 frames, one more than the fade lasts, so the volume must stop at 0.8 and not
    // overshoot.
    Frames(31);
    EXPECT_FLOAT_EQ(Source(Key::A)->volume(), 0.8f);
}

TEST_F(TSoundManagerTest, ADelayedPlayFadesInWhileItWaits) {
    // The fade lasts 0.5 seconds and the delay 1 second. After 60 frames the clip is still at its
    // start but the fade is complete, and the waiting source already counts as playing.
    mgr.Play(Key::A, false, 0.5f, 1.0f);
    EXPECT_TRUE(mgr.IsPlaying(Key::A));
    Frames(60);
    EXPECT_EQ(Source(Key::A)->time(), 0.0f);
    EXPECT_FLOAT_EQ(Source(Key::A)->volume(), 1.0f);
}

// The stop fade value is a rate per second, not a duration.
TEST_F(TSoundManagerTest, AStopFadeFallsAtTheFadeValuePerSecond) {
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    mgr.Stop(Key::A, 0.25f);
    // Two seconds at 0.25 per second take 0.5 off the full volume.
    Seconds(2.0);
    EXPECT_NEAR(Source(Key::A)->volume(), 0.5f, 1e-3f);
    EXPECT_TRUE(mgr.IsPlaying(Key::A));
    // The volume reaches 0 after 4 seconds; the extra 0.05 leaves a few frames for the source to
    // be stopped.
    Seconds(2.05);
    EXPECT_FALSE(mgr.IsPlaying(Key::A));
}

TEST_F(TSoundManagerTest, AStopFadeOfASilentSourceStopsItAtOnce) {
    mgr.Play(Key::A, 0.0f, false, 0.0f, 0.0f);
    mgr.Stop(Key::A, 0.5f);
    EXPECT_FALSE(mgr.IsPlaying(Key::A));
}

TEST_F(TSoundManagerTest, StopAllSilencesEverythingInTheSameFrame) {
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    mgr.Play(Key::B, false, 0.0f, 0.0f);
    // No frame runs between this call and the checks, so the sources must stop inside StopAll
    // despite the fade value of 0.5.
    mgr.StopAll(0.5f);
    EXPECT_FALSE(mgr.IsPlaying(Key::A));
    EXPECT_FALSE(mgr.IsPlaying(Key::B));
}

TEST_F(TSoundManagerTest, ANewVolumeReachesOnlyThePlayingSources) {
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    Source(Key::B)->SetVolume(0.3f);
    mgr.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Source(Key::A)->volume(), 0.5f);
    EXPECT_FLOAT_EQ(Source(Key::B)->volume(), 0.3f);
    // Changed behind the manager's back: setting the manager to the volume it already has does not
    // write to the source again, so 0.9 stays.
    Source(Key::A)->SetVolume(0.9f);
    mgr.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Source(Key::A)->volume(), 0.9f);
}

TEST_F(TSoundManagerTest, AnInactiveManagerIgnoresPlayAndReportsNothingPlaying) {
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    mgr.SetActive(false);
    EXPECT_FALSE(mgr.IsPlaying(Key::A));
    // The source is checked as well, because IsPlaying could answer false from the manager's
    // inactive state alone.
    EXPECT_FALSE(Source(Key::A)->isPlaying());
    mgr.Play(Key::B, false, 0.0f, 0.0f);
    EXPECT_FALSE(Source(Key::B)->isPlaying());
    mgr.SetActive(true);
    mgr.Play(Key::B, false, 0.0f, 0.0f);
    EXPECT_TRUE(mgr.IsPlaying(Key::B));
}

TEST_F(TSoundManagerTest, NoClipNoPlayAndPauseHoldsEverySource) {
    mgr.Play(Key::Silent, false, 0.0f, 0.0f);
    EXPECT_FALSE(mgr.IsPlaying(Key::Silent));
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    mgr.Pause();
    EXPECT_FALSE(mgr.IsPlaying(Key::A));
    mgr.UnPause();
    EXPECT_TRUE(mgr.IsPlaying(Key::A));
}

TEST_F(TSoundManagerTest, AfterDestroyEveryCallIsIgnored) {
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    // Taken before Destroy and read after it with no frame in between, so Destroy may stop the
    // source and unload its clip but must leave both readable.
    engine::AudioSource* a = Source(Key::A);
    mgr.Destroy();
    EXPECT_FALSE(mgr.isValid());
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->clip()->loadState(), engine::AudioDataLoadState::Unloaded);
    mgr.Play(Key::A, false, 0.0f, 0.0f);
    mgr.Add(Key::A, nullptr, 1.0f, false);
    EXPECT_FALSE(mgr.IsPlaying(Key::A));
}

TEST_F(TSoundManagerTest, ASecondAddKeepsOneEntryOnTheSameObject) {
    engine::GameObject* object = Source(Key::A)->gameObject();
    // Adding a key again reuses its object and its single AudioSource, and the new volume replaces
    // the old one.
    mgr.Add(Key::A, nullptr, 0.2f, false);
    EXPECT_EQ(Source(Key::A)->gameObject(), object);
    EXPECT_EQ(object->GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_FLOAT_EQ(mgr.sounds->at(Key::A).volume, 0.2f);
}

TEST_F(TSoundManagerTest, DetachFreesOrReturnsTheKeysObject) {
    engine::GameObject* object = Source(Key::A)->gameObject();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->SetLayer(5);
    // Attach moves the key's object under the other one and gives it that object's layer. Detach
    // with false leaves it without a parent; with true it goes back under the root.
    mgr.Attach(Key::A, other);
    EXPECT_EQ(object->parentObject(), other);
    EXPECT_EQ(object->layer(), 5);
    mgr.Detach(Key::A, false);
    EXPECT_EQ(object->parentObject(), nullptr);
    mgr.Detach(Key::A, true);
    EXPECT_EQ(object->parentObject(), mgr.goRoot.get());
}

}  // namespace
