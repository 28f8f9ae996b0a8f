/*
 * Drives animators frame by frame and checks which clip events reach a component, how often and in
 * what order, and how long an animator reports until its next change. A receiver turns each event
 * into a string in the shared Calls() list, which the tests compare whole or count. A test builds
 * a controller from JSON and adds the receiver before the first frame, because an event at time 0
 * already fires in that frame. Frames() then steps time, by 1/60 s a frame unless given another
 * length, and the expected times follow from that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/animation/AnimationSystem.h"
#include "tests/engine/animation/AnimTest.h"

namespace {

using animtest::AnimTest;
using animtest::Calls;
using engine::Animator;

// Receives "Tick" with its event, and "Plain" without one.
class Receiver : public engine::Component {
  protected:
    void Awake() override {
        RegisterMethod("Tick", [this](const engine::AnimationEvent& e) {
            // The name is read when the event arrives, not at registration. Int 1 with string
            // "half" on Actor gives "Actor:Tick:1:half"; an event without a string leaves a bare
            // colon at the end, as in "Actor:Tick:0:".
            Calls().push_back(name() + ":Tick:" + std::to_string(e.intParameter) + ":" + e.stringParameter);
        });
        RegisterMethod("Plain", [this] { Calls().push_back(name() + ":Plain"); });
    }
};

// Once stands first in its layer and is the state an animator starts in. Plain at 0.75 is written
// after the Tick at 1.0, yet the tests expect it earlier, so firing goes by time and not by place
// in the list.
const char* kClips = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "clips": [
    {"name": "once", "length": 1.0, "events": [
      {"time": 0.0, "function": "Tick", "int": 0}, {"time": 0.5, "function": "Tick", "int": 1, "string": "half"},
      {"time": 1.0, "function": "Tick", "int": 2}, {"time": 0.75, "function": "Plain"}]},
    {"name": "loop", "length": 0.25, "loop": true, "events": [{"time": 0.1, "function": "Tick", "int": 9}]}],
  "layers": [{"name": "Base", "states": [
    {"name": "Once", "clip": "once",
     "transitions": [{"to": "Loop", "duration": 0.3, "conditions": [{"parameter": "Go"}]}]},
    {"name": "Loop", "clip": "loop"}]}]})";

class ClipEvents : public AnimTest {
  protected:
    Animator* MakeWithReceiver() {
        Animator* a = MakeFromText(kClips);
        a->gameObject()->AddComponent<Receiver>();
        return a;
    }
    // Matches whole entries only, so the closing colon of "Actor:Tick:9:" must be given too.
    static int Count(const std::string& call) {
        return static_cast<int>(std::count(Calls().begin(), Calls().end(), call));
    }
};

TEST_F(ClipEvents, EachEventOfAClipFiresOnceWithItsArguments) {
    MakeWithReceiver();
    // Two seconds, twice the clip's length: a clip that does not loop must stay silent after its
    // end.
    Frames(120);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Actor:Tick:0:", "Actor:Tick:1:half", "Actor:Plain",
                                                 "Actor:Tick:2:"}));
}

TEST_F(ClipEvents, AnEventOnAFrameBoundaryFiresExactlyOnce) {
    MakeWithReceiver();
    // 29 frames reach about 0.483 s and 31 about 0.517 s. Summed frame times can land a hair to
    // either side of 0.5 at frame 30, so the test leaves open which of the two frames fires the
    // event.
    Frames(29);
    EXPECT_EQ(Count("Actor:Tick:1:half"), 0);
    Frames(2);
    EXPECT_EQ(Count("Actor:Tick:1:half"), 1);
    Frames(60);
    EXPECT_EQ(Count("Actor:Tick:1:half"), 1);
}

TEST_F(ClipEvents, ALoopFiresItsEventOnEveryPassAlsoInOneLongFrame) {
    Animator* a = MakeWithReceiver();
    a->Play("Loop");
    // One second is four passes of 0.25 s, with the event due at 0.1, 0.35, 0.6 and 0.85.
    Frames(60);
    EXPECT_EQ(Count("Actor:Tick:9:"), 4);
    Calls().clear();
    // The same four passes in a single step: the event has to fire once for each pass crossed, not
    // once for the frame.
    Frames(1, 1.0);
    EXPECT_EQ(Count("Actor:Tick:9:"), 4);
}

// What a headless wait steps by: a frame as long as the time to the next change fires nothing, the
// frame after it fires the event at its time; a loop's next pass is as far off as this one's.
TEST_F(ClipEvents, AFrameAsLongAsTheTimeToTheNextChangeEndsJustBeforeTheNextEvent) {
    Animator* a = MakeWithReceiver();
    EXPECT_EQ(a->SecondsToNextChange(), 0.0) << "the first entry waits";
    Frames(1);
    ASSERT_EQ(Calls(), (std::vector<std::string>{"Actor:Tick:0:"}));
    const double toHalf = a->SecondsToNextChange();
    EXPECT_NEAR(toHalf, 0.5 - 1.0 / 60.0, 1e-5);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), toHalf);
    // Ends at about 0.4999 s, so the list still holds only the Tick from time 0; the normal frame
    // after it crosses 0.5.
    Frames(1, toHalf - 1e-4);
    EXPECT_EQ(Calls().size(), 1u);
    Frames(1);
    EXPECT_EQ(Count("Actor:Tick:1:half"), 1);
    a->Play("Loop");
    EXPECT_EQ(a->SecondsToNextChange(), 0.0) << "a Play waits";
    Frames(1);
    EXPECT_NEAR(a->SecondsToNextChange(), 0.1 - 1.0 / 60.0, 1e-5);
    // A step of exactly one pass brings the loop back to 1/60 s into its clip, hence the same
    // answer as before.
    Frames(1, 0.25);
    EXPECT_NEAR(a->SecondsToNextChange(), 0.1 - 1.0 / 60.0, 1e-5);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), INFINITY)
        << "a sleeping animator waits for nothing";
}

// Asked whether a change comes soon enough, the walk takes the first answer that does, in the
// animators' order, and asks that animator first the next time while it is still awake; asked for
// less, it looks on for the soonest.
TEST_F(ClipEvents, TheWalkForTheNextChangeStopsAtTheFirstOneSoonEnough) {
    Animator* first = MakeWithReceiver();
    Frames(1);
    Animator* second = MakeWithReceiver();
    Frames(1);
    second->Play("Loop");
    Frames(1);
    // First is three frames into Once, so 0.5 - 0.05 = 0.45 s remain; second is one frame into
    // Loop, with 0.1 - 1/60, about 0.083 s, remaining.
    const double toFirst = first->SecondsToNextChange();
    const double toSecond = second->SecondsToNextChange();
    ASSERT_GT(toFirst, toSecond);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), toSecond);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(1.0), toFirst);
    // Neither 0.45 nor 0.083 is within 0.042, so the walk runs to its end and returns the
    // smallest.
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(toSecond / 2), toSecond);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(1.0), toFirst);
    first->SetEnabled(false);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(1.0), toSecond) << "a disabled one is passed by";
    first->SetEnabled(true);
    // Second gave the last answer and so is the one to be asked first; after its destruction the
    // walk has to find first again.
    engine::GameObject::Destroy(second->gameObject());
    Frames(1);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(1.0), first->SecondsToNextChange())
        << "the place of one gone";
}

// A sleeper waits for nothing until a value it is given opens a transition: then its answer is now.
TEST_F(ClipEvents, ASleeperWokenByAValueAnswersAgain) {
    Animator* a = MakeFromText(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Wait", "duration": 1, "transitions": [{"to": "Done", "conditions": [{"parameter": "Go"}]}]},
        {"name": "Done", "duration": 1}]}]})");
    // Wait has no clip events and its only transition needs Go, so passing time alone brings no
    // change.
    Frames(5);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), INFINITY);
    a->SetTrigger("Go");
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), 0.0);
}

// An animator asked the same way takes its first layer's answer when that one is soon enough.
TEST_F(ClipEvents, AnAnimatorStopsAtItsFirstLayerSoonEnough) {
    Animator* a = MakeFromText(R"({
      "clips": [{"name": "slow", "length": 1.0, "events": [{"time": 0.5, "function": "Plain"}]},
                {"name": "fast", "length": 0.25, "loop": true, "events": [{"time": 0.1, "function": "Plain"}]}],
      "layers": [{"name": "Base", "states": [{"name": "Slow", "clip": "slow"}]},
                 {"name": "Top", "states": [{"name": "Fast", "clip": "fast"}]}]})");
    a->gameObject()->AddComponent<Receiver>();
    // Both layers are 2/60 s in: the base layer has about 0.467 s to its event, the top one about
    // 0.067 s.
    Frames(2);
    const double soonest = a->SecondsToNextChange();
    EXPECT_NEAR(soonest, 0.1 - 2.0 / 60.0, 1e-5);
    EXPECT_NEAR(a->SecondsToNextChange(1.0), 0.5 - 2.0 / 60.0, 1e-5) << "the base layer's event";
    EXPECT_EQ(a->SecondsToNextChange(soonest / 2), soonest);
}

// A state with nothing to do but keep time still notices an event added to its clip since.
TEST_F(ClipEvents, AnEventAddedToTheClipOfAStateThatHadNothingToDoFires) {
    engine::Resources::AddText("Test/Quiet", R"({"length": 0.5, "loop": true})");
    Animator* a =
        MakeFromText(R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Test/Quiet"}]}]})");
    a->gameObject()->AddComponent<Receiver>();
    Frames(40);
    // Normalized time keeps counting over passes: 0.667 s in a 0.5 s loop is 1.333, not 0.333.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 40.0 / 60.0 / 0.5, 1e-5);
    EXPECT_EQ(a->SecondsToNextChange(), INFINITY);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), INFINITY);
    engine::AnimationClip::Load("Test/Quiet")->AddEvent({0.25f, "Tick", 5, 0.0f, ""});
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), a->SecondsToNextChange())
        << "the system asks an animator whose clips changed again";
    // The loop stands 0.167 s into its second pass, so the event added at 0.25 is about 0.083 s
    // away.
    EXPECT_NEAR(a->SecondsToNextChange(), 0.25 - (40.0 / 60.0 - 0.5), 1e-5);
    // Runs from 0.667 s to 1.667 s, crossing the event at 0.75 and 1.25; the next would be at
    // 1.75.
    Frames(60);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Actor:Tick:5:", "Actor:Tick:5:"}));
}

TEST_F(ClipEvents, AJumpFiresFromTheTimeItLandsOn) {
    Animator* a = MakeWithReceiver();
    // The start is a normalized time; the clip lasts 1 s, so it equals 0.5 s here. An event
    // exactly at the landing point still fires, while the one at 0 is skipped.
    a->Play("Once", 0, 0.5f);
    Frames(60);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Actor:Tick:1:half", "Actor:Plain", "Actor:Tick:2:"}));
    Calls().clear();
    a->Play("Once", 0, 0.6f);  // past the half
    Frames(60);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Actor:Plain", "Actor:Tick:2:"}));
}

TEST_F(ClipEvents, BothClipsOfACrossFadeFireTheirEvents) {
    Animator* a = MakeWithReceiver();
    Frames(24);  // 0.4 s
    a->SetTrigger("Go");
    // The fade stops short of Plain at 0.75 in Once and of Loop's second Tick at 0.35, so each
    // clip adds one entry.
    Frames(18);  // the fade: Once to 0.7, Loop to 0.3 - 1/60
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Actor:Tick:0:", "Actor:Tick:1:half", "Actor:Tick:9:"}));
}

TEST_F(ClipEvents, AnEventNoComponentReceivesIsLogged) {
    MakeFromText(kClips);
    // Must exist before the frame that fires the Tick at time 0, or the error would not be
    // captured.
    engine::LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no component has the method \"Tick\""));
}

TEST_F(ClipEvents, AnimatorsRunAfterUpdatesBeforeLateUpdatesInCreationOrder) {
    // Records whether its animator has moved yet, as 0 or 1, in both callbacks. The pointer must
    // be set before the first frame, since both use it unchecked.
    struct Watcher : engine::Component {
        Animator* animator = nullptr;
        void Update() override {
            Calls().push_back("Update:" +
                              std::to_string(animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.0f));
        }
        void LateUpdate() override {
            Calls().push_back("Late:" +
                              std::to_string(animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.0f));
        }
    };
    Animator* first = MakeFromText(kClips);
    first->gameObject()->SetName("First");
    first->gameObject()->AddComponent<Receiver>();
    Animator* second = Make("Test/Controller", "Second");
    second->gameObject()->AddComponent<Receiver>();
    first->gameObject()->AddComponent<Watcher>()->animator = first;
    Frames(1);
    // The 0 in Update and 1 in LateUpdate place the animators' step between them, and First's Tick
    // before Second's shows the creation order.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Update:0", "First:Tick:0:", "Second:Tick:0:", "Late:1"}));
}

}  // namespace
