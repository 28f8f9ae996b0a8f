/*
 * Drives the Animation component, which plays clips by name without a controller, and checks its
 * events, play state, time reached and time to the next change. Make builds an object that both
 * records events and plays, and Frames then moves time on by 1/60 s a frame. Recorded events carry
 * the object's name, so the order between objects shows in Calls(). The closing parametrised test
 * sets a probe beside a second animation and checks that the probe's time and the system's wait do
 * not suffer from what the other does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/LogCapture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "tests/engine/animation/AnimTest.h"

namespace {

using animtest::AnimTest;
using animtest::Calls;
using engine::AnimationClip;

class Ticker : public engine::Component {
  protected:
    void Awake() override {
        // Captures this because the object's name is read when the event fires; it tells apart
        // objects that play the same clip.
        RegisterMethod("Tick", [this](const engine::AnimationEvent& e) {
            Calls().push_back(name() + ":" + std::to_string(e.intParameter));
        });
    }
};

class LegacyAnimation : public AnimTest {
  protected:
    // The clip's name is assigned once the component exists but before any frame runs, in time for
    // the default clip to start by itself.
    static engine::Animation* Make(const std::string& name, const std::string& clip) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<Ticker>();
        auto* animation = go->AddComponent<engine::Animation>();
        animation->clip = clip;
        return animation;
    }
};

TEST_F(LegacyAnimation, ADefaultClipAssetPlaysItsEventsAndStopsAtItsEnd) {
    engine::Animation* a = Make("Flash", "Fixture/Flash");
    // One frame starts the default clip, and already counts as 1/60 s of its time.
    Frames(1);
    ASSERT_NE(a->defaultClip(), nullptr);
    EXPECT_FLOAT_EQ(a->defaultClip()->length(), 0.5f);
    EXPECT_TRUE(a->IsPlaying("Fixture/Flash"));
    // 30 frames in all, 0.5 s, which is just the clip's length: reaching the end is enough to stop
    // it.
    Frames(29);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Flash:3"}));
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(LegacyAnimation, TheTimeToTheNextChangeReachesNoFurtherThanAClipsEnd) {
    engine::Animation* a = Make("Flash", "Fixture/Flash");
    Frames(1);
    const double next = a->SecondsToNextChange();
    EXPECT_GT(next, 0.0);
    // After one frame at most 0.5 - 1/60, about 0.483 s, is left. An event may come sooner, hence
    // a bound and not an equality; 1e-9 allows for rounding.
    EXPECT_LE(next, 0.5 - 1.0 / 60.0 + 1e-9);
    Frames(30);
    ASSERT_FALSE(a->isPlaying());
    // With nothing playing there is no next change, which is told as infinity and not as 0.
    EXPECT_EQ(a->SecondsToNextChange(), INFINITY);
}

TEST_F(LegacyAnimation, AnEventAddedToASharedClipFiresOnEveryObjectThatPlaysIt) {
    engine::Animation* first = Make("One", "Fixture/Flash");
    engine::Animation* second = Make("Two", "Fixture/Flash");
    // Both objects hold the very same clip, which is why an event added through the first also
    // fires on the second.
    ASSERT_EQ(first->defaultClip(), second->defaultClip());
    first->defaultClip()->AddEvent({0.4f, "Tick", 7, 0.0f, ""});
    Frames(30);
    // Ordered by time and then by object: both objects pass the clip's own event before either
    // reaches the added one at 0.4 s.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"One:3", "Two:3", "One:7", "Two:7"}));
}

TEST_F(LegacyAnimation, HeldClipsPlayByNameLoopAndStopRewinds) {
    engine::Animation* a = Make("Camera", "");
    // The clip calls itself "pan" but is held as "Pan"; it is the held name that GetClip and Play
    // go by.
    a->AddClip(std::make_shared<AnimationClip>(
                   "pan", 0.25f, true, std::vector<engine::AnimationEvent>{{0.0f, "Tick", 1, 0.0f, ""}}),
               "Pan");
    EXPECT_NE(a->GetClip("Pan"), nullptr);
    EXPECT_EQ(a->GetClip("Zoom"), nullptr);
    EXPECT_TRUE(a->Play("Pan"));
    Frames(30);  // its start at 0, 0.25 and 0.5 s
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Camera:1", "Camera:1", "Camera:1"}));
    EXPECT_TRUE(a->isPlaying());
    // Looping does not wrap the time: two rounds of 0.25 s read as 0.5, not as 0.
    EXPECT_NEAR(a->time(), 0.5f, 1e-5f);
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->time(), 0.0f);
}

TEST_F(LegacyAnimation, ANameWithoutClipPlaysWithoutEndAndLoadsNothing) {
    engine::LogCapture log;
    engine::Animation* a = Make("Ball", "Ball_Spin");
    // 2 s of play with no clip to end it: the name still counts as playing, and the lack of a clip
    // is not logged.
    Frames(120);
    EXPECT_TRUE(a->IsPlaying("Ball_Spin"));
    EXPECT_EQ(a->defaultClip(), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace

namespace {

TEST_F(LegacyAnimation, AClipStateRunsAtItsSpeedUntilItIsSetAgain) {
    engine::Animation* a = Make("Fx", "");
    a->AddClip(std::make_shared<AnimationClip>("open", 1.4f, false, std::vector<engine::AnimationEvent>{}),
               "Open");
    EXPECT_FLOAT_EQ(a->speed("Open"), 1.0f);
    a->Play("Open");
    Frames(12);  // 0.2 s at speed 1
    EXPECT_TRUE(a->isPlaying());
    a->SetSpeed("Open", 7.0f);
    // That is 1.95 s against a length of 1.4 s. At speed 1 it would be only 0.45 s and still
    // playing, so the new speed must act on a clip already under way.
    Frames(15);  // 0.2 + 7 x 0.25 s: past the end
    EXPECT_FALSE(a->isPlaying());
    a->Play("Open");
    // At speed 7 the clip lasts 0.2 s, or 12 frames, so 15 suffice; at speed 1 it would still be
    // playing.
    Frames(15);  // the speed stays with the clip's state
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(LegacyAnimation, AClipHeldAgainUnderThePlayingNamePlaysOnFromTheTimeReached) {
    engine::Animation* a = Make("Fx", "");
    const std::vector<engine::AnimationEvent> none;
    a->AddClip(std::make_shared<AnimationClip>("long", 2.0f, false, none), "Open");
    a->Play("Open");
    Frames(30);  // 0.5 s
    a->AddClip(std::make_shared<AnimationClip>("short", 0.6f, false, none), "Open");
    // 0.55 s, just short of the new clip's 0.6 s. Four frames more make about 0.617 s. Had the
    // time started again from 0, all seven would be only 0.117 s and the last check would fail.
    Frames(3);
    EXPECT_TRUE(a->isPlaying());
    Frames(4);  // past the short clip's end
    EXPECT_FALSE(a->isPlaying());
}

}  // namespace

namespace {

// What is done before the frames to the probe and to another object's animation, each holding a
// long clip as "Run".
struct KeeperCase {
    const char* name;
    std::function<void(engine::Animation* probe, engine::Animation* other)> act;
    float time;    // the probe's after the frames
    bool playing;  // the probe's after them
};

class TimeKeepers : public LegacyAnimation, public ::testing::WithParamInterface<KeeperCase> {};

// Only an animation playing a clip it holds moves on; whatever the others do, its time runs.
TEST_P(TimeKeepers, AnAnimationPlayingAHeldClipMovesOnWhateverTheOthersDo) {
    engine::Animation* probe = Make("Probe", "");
    engine::Animation* other = Make("Other", "");
    // At 10 s the clip far outlasts the 0.5 s played, so no case comes to its end.
    for (engine::Animation* a : {probe, other})
        a->AddClip(
            std::make_shared<AnimationClip>("long", 10.0f, false, std::vector<engine::AnimationEvent>{}),
            "Run");
    GetParam().act(probe, other);
    Frames(30);
    EXPECT_NEAR(probe->time(), GetParam().time, 1e-5f);
    EXPECT_EQ(probe->isPlaying(), GetParam().playing);
    // A time above 0 marks the cases where a held clip is moving: with no events in it, the next
    // change is its end, 10 - 0.5 = 9.5 s away. A name without a clip counts as playing but has
    // nothing to wait for.
    if (GetParam().time > 0.0f) {
        EXPECT_NEAR(probe->SecondsToNextChange(), 10.0 - probe->time(), 1e-6);
    } else {
        EXPECT_EQ(probe->SecondsToNextChange(), INFINITY);
    }
    // The system's wait must be the probe's own, so a new case must not leave the other animation
    // with a sooner change.
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), probe->SecondsToNextChange());
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeKeepers,
    ::testing::Values(
        KeeperCase{"NothingPlayed", [](engine::Animation*, engine::Animation*) {}, 0.0f, false},
        KeeperCase{"Played", [](engine::Animation* p, engine::Animation*) { p->Play("Run"); }, 0.5f, true},
        KeeperCase{"AnUnheldName", [](engine::Animation* p, engine::Animation*) { p->Play("Walk"); }, 0.0f,
                   true},
        KeeperCase{"ANameHeldOnlyOnceItPlays",
                   [](engine::Animation* p, engine::Animation*) {
                       p->Play("Walk");
                       // The clip arrives under a name already playing, and time must begin to run
                       // without a second Play.
                       p->AddClip(std::make_shared<AnimationClip>("walk", 10.0f, false,
                                                                  std::vector<engine::AnimationEvent>{}),
                                  "Walk");
                   },
                   0.5f, true},
        KeeperCase{"StoppedThenPlayedAgain",
                   [](engine::Animation* p, engine::Animation*) {
                       p->Play("Run");
                       p->Stop();
                       p->Play("Run");
                   },
                   0.5f, true},
        KeeperCase{"Stopped",
                   [](engine::Animation* p, engine::Animation*) {
                       p->Play("Run");
                       p->Stop();
                   },
                   0.0f, false},
        KeeperCase{"AnotherStoppedAndGone",
                   [](engine::Animation* p, engine::Animation* o) {
                       // The other starts ahead of the probe here and after it in the next case,
                       // so its going is tried from both sides.
                       o->Play("Run");
                       p->Play("Run");
                       o->Stop();
                       engine::GameObject::DestroyImmediate(o->gameObject());
                   },
                   0.5f, true},
        KeeperCase{"AnotherGoneWhilePlaying",
                   [](engine::Animation* p, engine::Animation* o) {
                       p->Play("Run");
                       o->Play("Run");
                       // Destroyed without a Stop, so the going itself has to end its part in the
                       // playing.
                       engine::GameObject::DestroyImmediate(o->gameObject());
                   },
                   0.5f, true},
        KeeperCase{"AnotherSwitchedToAnUnheldName",
                   [](engine::Animation* p, engine::Animation* o) {
                       o->Play("Run");
                       p->Play("Run");
                       // The switch already leaves the other with no clip to move, and the Stop
                       // then comes on top; the probe must run on through both.
                       o->Play("Walk");
                       o->Stop();
                   },
                   0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
