/*
 * Plays small controllers, written as JSON beside the tests, on an Animator and checks which state
 * a layer stands in, at what time, and when its next change is due. Most tests set a parameter or
 * call Play and step with Frames, which advances 1/60 s a frame unless given a length; the change
 * shows after the next frame. The later tests run two animators side by side, one of them made to
 * do its whole update by a Listening component, and demand equal results to the bit. The call log,
 * the added texts and the registered behaviour types are shared state, so types and texts are
 * registered before an animator is made from them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorListener.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "tests/engine/animation/AnimTest.h"

namespace {

using animtest::AnimTest;
using engine::Animator;

// Three states in a row on a trigger, an any-state jump to "Hit", and a second layer that waits on
// the same trigger.
std::string Graph(bool hitToSelf) {
    // The text is cut in two around the single value that varies, whether the jump to "Hit" may
    // restart "Hit". "Go" is tested on both layers, which lets the tests see which layer takes it,
    // while "Hit" is tested on the base layer alone.
    return std::string(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Hit", "type": "Trigger"}],
      "layers": [
        {"name": "Base", "default": "A",
         "anyState": [{"to": "Hit", "conditions": [{"parameter": "Hit"}], "canTransitionToSelf": )") +
           (hitToSelf ? "true" : "false") + R"(}],
         "states": [
           {"name": "A", "duration": 1, "transitions": [{"to": "B", "conditions": [{"parameter": "Go"}]}]},
           {"name": "B", "duration": 2, "transitions": [{"to": "C", "conditions": [{"parameter": "Go"}]}]},
           {"name": "C", "duration": 1, "loop": true},
           {"name": "Hit", "duration": 0.5, "loop": true}]},
        {"name": "Upper",
         "states": [{"name": "X", "duration": 1, "transitions": [{"to": "Y", "conditions": [{"parameter": "Go"}]}]},
                    {"name": "Y", "duration": 1}]}]})";
}

class Transitions : public AnimTest {};

TEST_F(Transitions, OneTransitionConsumesATriggerAndTheNextWaitsForAnotherOne) {
    Animator* a = MakeFromText(Graph(false));
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.A");
    a->SetTrigger("Go");
    // A trigger can be read like a bool and stays true until a transition takes it or it is reset.
    EXPECT_TRUE(a->GetBool("Go"));
    Frames(1);
    // B also leaves on "Go", yet the layer stops in B: the one trigger was used up by the step
    // from A. Without that, a single trigger would run through to C.
    EXPECT_EQ(StateName(a), "Base.B");
    EXPECT_FALSE(a->GetBool("Go"));
    EXPECT_EQ(StateName(a, 1), "Upper.X");  // the base layer took it first
    Frames(5);
    EXPECT_EQ(StateName(a), "Base.B");
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.C");
    EXPECT_EQ(StateName(a, 1), "Upper.X");
}

TEST_F(Transitions, ALaterLayerTakesATriggerTheFirstDoesNotTest) {
    Animator* a = MakeFromText(Graph(false));
    // C has no transitions, so the base layer leaves the trigger alone and it is still set when
    // the second layer is updated.
    a->Play("Base.C");
    Frames(1);
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(StateName(a, 1), "Upper.Y");
    EXPECT_FALSE(a->GetBool("Go"));
    EXPECT_EQ(StateName(a), "Base.C");
}

TEST_F(Transitions, AnyStateWithoutSelfTransitionDoesNotRestartTheState) {
    Animator* a = MakeFromText(Graph(false));
    a->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.Hit");
    Frames(6);
    // The frame that took the trigger left "Hit" at time 0, so six frames later it stands at 0.1 s
    // of 0.5 s, or 0.2. A frame on it must be further and not back at 0, which is how a restart
    // would show.
    const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    a->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.Hit");
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    EXPECT_TRUE(a->GetBool("Hit"));  // nothing took it
}

TEST_F(Transitions, AnyStateWithSelfTransitionRestartsTheState) {
    Animator* a = MakeFromText(Graph(true));
    a->SetTrigger("Hit");
    // The first of the seven frames takes the transition and leaves the state at time 0, so six
    // are played: 0.1 s of 0.5 s is 0.2.
    Frames(7);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 6.0f / 60.0f / 0.5f, 1e-5f);
    a->SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.Hit");
    // The state name is the same before and after, so the time going from 0.2 back to 0 is what
    // proves the restart.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FALSE(a->GetBool("Hit"));
}

// Any-state transitions gated by a trigger, a bool or nothing, and one that also waits on an exit time.
const char* kAnyStateGates = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Up", "type": "Bool"}, {"name": "n", "type": "Int"}],
  "layers": [{"name": "Base", "default": "A",
    "anyState": [
      {"to": "B", "canTransitionToSelf": false,
       "conditions": [{"parameter": "n", "mode": "Equals", "threshold": 2}, {"parameter": "Go"}]},
      {"to": "C", "canTransitionToSelf": false, "conditions": [{"parameter": "Up"}]},
      {"to": "D", "canTransitionToSelf": false, "conditions": [{"parameter": "n", "mode": "Equals", "threshold": 5}]},
      {"to": "E", "canTransitionToSelf": false, "exitTime": 0.5,
       "conditions": [{"parameter": "n", "mode": "Equals", "threshold": 7}]}],
    "states": [{"name": "A", "duration": 1, "loop": true}, {"name": "B", "duration": 1},
               {"name": "C", "duration": 1}, {"name": "D", "duration": 1}, {"name": "E", "duration": 1}]}]})";

TEST_F(Transitions, AnyStateTransitionsFollowTheirTriggerBoolOrNumber) {
    struct Case {
        std::function<void(Animator*)> set;
        const char* state;
    };
    // The first and third cases meet one half of the condition of "B" each and must stay in A, the
    // second meets both. "C" and "D" need a single value, one a bool and the other a number with
    // no trigger involved.
    const Case cases[] = {
        {[](Animator* a) { a->SetInteger("n", 2); }, "Base.A"},
        {[](Animator* a) {
             a->SetInteger("n", 2);
             a->SetTrigger("Go");
         },
         "Base.B"},
        {[](Animator* a) { a->SetTrigger("Go"); }, "Base.A"},
        {[](Animator* a) { a->SetBool("Up", true); }, "Base.C"},
        {[](Animator* a) { a->SetInteger("n", 5); }, "Base.D"},
    };
    for (const Case& c : cases) {
        // A fresh animator for each case, so that no state or parameter is carried over from the
        // one before.
        Animator* a = MakeFromText(kAnyStateGates);
        Frames(1);
        c.set(a);
        Frames(1);
        EXPECT_EQ(StateName(a), c.state);
    }
    Animator* a = MakeFromText(kAnyStateGates);
    // The number alone satisfies the condition of "E", but its exit time of 0.5 is measured on the
    // state being played, and after one frame A stands at 1/60.
    a->SetInteger("n", 7);
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.A");
    // With the frame before, 31 frames make 0.517 s.
    Frames(30);  // past half the loop of A at 60 frames a second
    EXPECT_EQ(StateName(a), "Base.E");
}

// Every any-state transition behind a gate, two gates interleaved: the first that passes in the
// authored order is taken, whether one gate is set or both.
const char* kTwoGates = R"({
  "parameters": [{"name": "One", "type": "Trigger"}, {"name": "Two", "type": "Trigger"},
                 {"name": "Block", "type": "Bool"}],
  "layers": [{"name": "Base", "default": "A",
    "anyState": [
      {"to": "P", "canTransitionToSelf": false, "conditions": [{"parameter": "Two"}, {"parameter": "Block"}]},
      {"to": "Q", "canTransitionToSelf": false, "conditions": [{"parameter": "One"}]},
      {"to": "R", "canTransitionToSelf": false, "conditions": [{"parameter": "Two"}]},
      {"to": "S", "canTransitionToSelf": false, "conditions": [{"parameter": "Block"}, {"parameter": "One"}]}],
    "states": [{"name": "A", "duration": 1, "loop": true}, {"name": "P", "duration": 1},
               {"name": "Q", "duration": 1}, {"name": "R", "duration": 1}, {"name": "S", "duration": 1}]}]})";

TEST_F(Transitions, AnyStateTransitionsBehindGatesAreTriedInTheirAuthoredOrder) {
    struct Case {
        bool one, two, block;
        const char* state;
    };
    // "S" is the result of no case: it needs "One" as well as "Block", and "Q", which comes ahead
    // of it, needs "One" alone. With all three set "P" wins because it is written first, although
    // "Q" would pass too.
    const Case cases[] = {
        {false, false, false, "Base.A"}, {false, false, true, "Base.A"}, {true, false, false, "Base.Q"},
        {false, true, false, "Base.R"},  {false, true, true, "Base.P"},  {true, true, false, "Base.Q"},
        {true, true, true, "Base.P"},    {true, false, true, "Base.Q"},
    };
    for (const Case& c : cases) {
        Animator* a = MakeFromText(kTwoGates);
        Frames(1);
        // The bool goes up a frame earlier than the triggers, so it is already standing when they
        // arrive. On its own it opens nothing, as "P" and "S" both need a trigger with it.
        if (c.block) {
            a->SetBool("Block", true);
            Frames(1);
        }
        if (c.one) a->SetTrigger("One");
        if (c.two) a->SetTrigger("Two");
        Frames(1);
        EXPECT_EQ(StateName(a), c.state) << c.one << c.two << c.block;
    }
}

// A gate set from the start, by its default or by a rebinding, opens its any-state transition; one
// cleared by taking it or by a reset leaves the other gate's alone.
TEST_F(Transitions, AnyStateGatesSetByDefaultsResetsAndTransitionsAreFollowed) {
    const char* graph = R"({
      "parameters": [{"name": "Open", "type": "Bool", "default": true}, {"name": "One", "type": "Trigger"},
                     {"name": "Two", "type": "Trigger"}],
      "layers": [{"name": "Base", "default": "A",
        "anyState": [
          {"to": "G", "canTransitionToSelf": false, "conditions": [{"parameter": "Open"}]},
          {"to": "Q", "canTransitionToSelf": false, "conditions": [{"parameter": "One"}]},
          {"to": "R", "canTransitionToSelf": false, "conditions": [{"parameter": "Two"}]}],
        "states": [{"name": "A", "duration": 1, "loop": true}, {"name": "G", "duration": 1, "loop": true},
                   {"name": "Q", "duration": 1, "loop": true}, {"name": "R", "duration": 1, "loop": true}]}]})";
    Animator* a = MakeFromText(graph);
    Frames(2);
    EXPECT_EQ(StateName(a), "Base.G") << "open by its default";
    // "Open" has to be cleared here: its transition comes first in the list, and while it is set
    // it would draw the layer back to "G" ahead of "Q" and "R".
    a->SetBool("Open", false);
    a->SetTrigger("One");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.Q");
    a->SetTrigger("One");
    a->ResetTrigger("One");
    a->SetTrigger("Two");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.R") << "the first trigger was taken and the second reset";
    // Both triggers are set and wiped together, then one is set again. If the wipe had missed
    // "Two", it would still be free to open the way to "R" later on.
    a->SetTrigger("One");
    a->SetTrigger("Two");
    a->ResetAllTriggers();
    a->SetTrigger("One");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.Q");
    // Setting the controller the animator already has binds it afresh. "Open" was false a moment
    // ago, so being drawn to "G" shows that the parameters went back to their defaults.
    a->SetRuntimeAnimatorController(a->runtimeAnimatorController());
    Frames(2);
    EXPECT_EQ(StateName(a), "Base.G") << "open again by its default once bound again";
}

// A controller bound again starts as a fresh binding does, whether it comes straight back, back after
// another one (what it was bound with kept meanwhile) or back after its clips changed: its
// parameters at their defaults, in the state they enter, its gates open by them.
TEST_F(Transitions, AControllerBoundAgainStartsAsWhenFirstBound) {
    // Four seconds against the one second of "walk", so the state's length tells which clip is
    // bound.
    engine::Resources::AddText("Test/Long", R"({"length": 4, "loop": true})");
    engine::Resources::AddText("Test/Other", R"({"layers": [{"name": "Base",
        "states": [{"name": "S", "behaviours": [{"type": "Recorder"}]}]}]})");
    // The machine "Sub" falls back to "D" but goes to "K" while "Kind" is 2, its default. The
    // state entered on binding therefore shows whether "Kind" had its default at that moment.
    engine::Resources::AddText("Test/Back", R"({
      "parameters": [{"name": "Open", "type": "Bool", "default": true},
                     {"name": "Kind", "type": "Int", "default": 2}, {"name": "Go", "type": "Trigger"}],
      "clips": [{"name": "walk", "length": 1, "loop": true}],
      "layers": [{"name": "Base", "default": "Sub",
        "anyState": [{"to": "G", "canTransitionToSelf": false, "conditions": [{"parameter": "Open"}]}],
        "states": [{"name": "G", "duration": 1, "loop": true, "behaviours": [{"type": "Recorder"}],
                    "transitions": [{"to": "Q", "conditions": [{"parameter": "Go"}]}]},
                   {"name": "Q", "duration": 1, "loop": true}],
        "machines": [{"name": "Sub", "default": "D",
          "states": [{"name": "D", "duration": 1}, {"name": "K", "clip": "walk"}],
          "entry": [{"to": "K", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 2}]}]}]}]})");
    struct Case {
        const char* name;
        bool viaOther;
        bool newClip;
    };
    for (const Case& c : {Case{"straight back", false, false}, Case{"after another", true, false},
                          Case{"after its clips changed", true, true}}) {
        SCOPED_TRACE(c.name);
        // The same controller object is set again further down, so it is held here across the
        // change to another controller.
        auto own = std::make_shared<engine::AnimatorOverrideController>(
            engine::AnimatorController::Load("Test/Back"));
        auto* a = engine::GameObject::Create("Actor")->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(own);
        // No frame has been played yet: binding alone enters the first state.
        ASSERT_EQ(StateName(a), "Base.Sub.K") << "entered by the default of Kind";
        Frames(2);
        ASSERT_EQ(StateName(a), "Base.G") << "open by its default";
        // Each parameter is moved off its default. "Open" must be off, or its any-state transition
        // would compete with the one from "G" to "Q" that "Go" opens.
        a->SetBool("Open", false);
        a->SetInteger("Kind", 0);
        a->SetTrigger("Go");
        Frames(2);
        ASSERT_EQ(StateName(a), "Base.Q");
        // "Q" has no transition on "Go", so this one is still pending when the controller is bound
        // again, and must be gone afterwards.
        a->SetTrigger("Go");
        if (c.newClip) {
            own->SetClip("walk", engine::AnimationClip::Load("Test/Long"));
            // The rebind takes the new clip up while the controller stays bound, so what is
            // remembered of this binding is of the old clip lengths no longer when it comes back.
            a->Rebind();
        }
        if (c.viaOther) a->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/Other"));
        a->SetRuntimeAnimatorController(own);
        // All of this is read before another frame runs, so it shows what the binding itself did
        // and not what an update made of it.
        EXPECT_TRUE(a->GetBool("Open"));
        EXPECT_EQ(a->GetInteger("Kind"), 2);
        EXPECT_FALSE(a->GetBool("Go"));
        EXPECT_EQ(StateName(a), "Base.Sub.K");
        // K plays "walk", whose override lasts 4 s and the original 1 s.
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, c.newClip ? 4.0f : 1.0f);
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
        Frames(2);
        EXPECT_EQ(StateName(a), "Base.G") << "open again by its default";
        engine::GameObject::Destroy(a->gameObject());
        Frames(1);
    }
}

// Every animator bound to a controller's clips starts from the defaults, whatever one bound before
// it has written or played since; one bound to other clips starts with their lengths.
TEST_F(Transitions, EachAnimatorOfAControllerStartsFromItsDefaults) {
    engine::Resources::AddText("Test/Long", R"({"length": 4, "loop": true})");
    engine::Resources::AddText("Test/Back", R"({
      "parameters": [{"name": "Open", "type": "Bool", "default": true},
                     {"name": "Kind", "type": "Int", "default": 2}, {"name": "Go", "type": "Trigger"}],
      "clips": [{"name": "walk", "length": 1, "loop": true}],
      "layers": [{"name": "Base", "default": "Sub",
        "anyState": [{"to": "G", "canTransitionToSelf": false, "conditions": [{"parameter": "Open"}]}],
        "states": [{"name": "G", "duration": 1, "loop": true,
                    "transitions": [{"to": "Q", "conditions": [{"parameter": "Go"}]}]},
                   {"name": "Q", "duration": 1, "loop": true}],
        "machines": [{"name": "Sub", "default": "D",
          "states": [{"name": "D", "duration": 1}, {"name": "K", "clip": "walk"}],
          "entry": [{"to": "K", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 2}]}]}]}]})");
    // The animators below wrap this one source in override controllers of their own, so the graph
    // and its defaults are common to them while the clips may differ.
    const auto source = engine::AnimatorController::Load("Test/Back");
    auto* first = engine::GameObject::Create("First")->AddComponent<Animator>();
    first->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorOverrideController>(source));
    Frames(2);
    // Takes the first animator as far from the defaults as it goes: "Open" off, "Kind" at 0, the
    // layer in "Q", and further down a "Go" that nothing takes. If its values leaked into what
    // later animators start from, the checks in the loop would show it.
    first->SetBool("Open", false);
    first->SetInteger("Kind", 0);
    first->SetTrigger("Go");
    Frames(2);
    ASSERT_EQ(StateName(first), "Base.Q");
    first->SetTrigger("Go");
    struct Case {
        const char* name;
        bool newClip;
        float length;
    };
    for (const Case& c : {Case{"the same clips", false, 1.0f}, Case{"other clips", true, 4.0f}}) {
        SCOPED_TRACE(c.name);
        auto own = std::make_shared<engine::AnimatorOverrideController>(source);
        if (c.newClip) own->SetClip("walk", engine::AnimationClip::Load("Test/Long"));
        auto* a = engine::GameObject::Create("Actor")->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(own);
        EXPECT_TRUE(a->GetBool("Open"));
        EXPECT_EQ(a->GetInteger("Kind"), 2);
        EXPECT_FALSE(a->GetBool("Go"));
        EXPECT_EQ(StateName(a), "Base.Sub.K");
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, c.length);
        Frames(2);
        EXPECT_EQ(StateName(a), "Base.G") << "open by its default";
        // The other direction: binding and playing a second animator must not have touched the
        // values or the pending trigger of the first.
        EXPECT_EQ(StateName(first), "Base.Q") << "the first one plays on as it was";
        EXPECT_EQ(first->GetInteger("Kind"), 0);
        EXPECT_TRUE(first->GetBool("Go"));
        engine::GameObject::Destroy(a->gameObject());
        Frames(1);
    }
}

// With no "default" given, the layer starts in its first state, A. "Hold" and "Loop" have the same
// transition and differ in looping alone, which decides whether a missed exit point stays open or
// has to come round again.
const char* kExitTime = R"({
  "parameters": [{"name": "Ready", "type": "Bool"}],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "duration": 1, "transitions": [{"to": "B", "exitTime": 0.75}]},
    {"name": "B", "duration": 2},
    {"name": "Hold", "duration": 1,
     "transitions": [{"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "Ready"}]}]},
    {"name": "Loop", "duration": 1, "loop": true,
     "transitions": [{"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "Ready"}]}]}]}]})";

TEST_F(Transitions, ExitTimeLeavesAtTheAuthoredPoint) {
    Animator* a = MakeFromText(kExitTime);
    // 44 frames are 0.733 s, just short of the exit at 0.75; the 45th lands exactly on it, so B
    // begins with no time left over.
    Frames(44);
    EXPECT_EQ(StateName(a), "Base.A");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.B");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5f);
}

TEST_F(Transitions, ALongFrameCarriesTheTimePastTheExitIntoTheNextState) {
    Animator* a = MakeFromText(kExitTime);
    // One frame of 1 s: A uses 0.75 s up to its exit, and the remaining 0.25 s is played in B, an
    // eighth of its 2 s. Dropping the rest would leave B at 0.
    Frames(1, 1.0);
    EXPECT_EQ(StateName(a), "Base.B");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f / 2.0f, 1e-5f);
}

TEST_F(Transitions, ExitTimeBelowOneWaitsForTheNextLoopWhenItsConditionWasFalse) {
    Animator* a = MakeFromText(kExitTime);
    a->Play("Loop");
    Frames(42);  // 0.7 s: the exit point 0.5 went by without "Ready"
    a->SetBool("Ready", true);
    Frames(47);  // 1.4833 s
    EXPECT_EQ(StateName(a), "Base.Loop");
    // Frame 90 reaches 1.5 s, the exit point of the second loop, with "Ready" set since 0.7 s.
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.B");
}

TEST_F(Transitions, AStateThatDoesNotLoopStaysOpenAfterItsExitTime) {
    Animator* a = MakeFromText(kExitTime);
    a->Play("Hold");
    Frames(90);  // past its end, holding it
    EXPECT_EQ(StateName(a), "Base.Hold");
    // The state stands past 0.5 and does not loop, so no later exit point will come; the condition
    // alone decides from here, and the next frame leaves.
    a->SetBool("Ready", true);
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.B");
    a->Play("Hold", 0, 0.8f);  // played past the exit time: leaves on its first update
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.B");
}

// The exit point a state looks for next is kept while it plays; a clip taken by a rebind that loops
// where the old one held its end brings the next loop's point back.
TEST_F(Transitions, ARebindToALoopingClipBringsBackTheExitPointOfTheNextLoop) {
    engine::Resources::AddText("Test/Looping", R"({"length": 1, "loop": true})");
    engine::Resources::AddText("Test/Controller", R"({
      "parameters": [{"name": "Ready", "type": "Bool"}],
      "clips": [{"name": "once", "length": 1}],
      "layers": [{"name": "Base", "default": "Hold", "states": [
        {"name": "Hold", "clip": "once",
         "transitions": [{"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "Ready"}]}]},
        {"name": "B", "duration": 2}]}]})");
    // The wrapper allows the clip to be swapped while the graph stays the same.
    auto controller = std::make_shared<engine::AnimatorOverrideController>(
        engine::AnimatorController::Load("Test/Controller"));
    auto* a = engine::GameObject::Create("Actor")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(controller);
    Frames(42);  // 0.7 s: past the exit time of a clip that holds its end
    controller->SetClip("once", engine::AnimationClip::Load("Test/Looping"));
    // Rebind takes the new clip but lets the state play on from 0.7 s. Had the time started over,
    // the 47 frames below would have passed 0.5 s and left the state early.
    a->Rebind();
    a->SetBool("Ready", true);
    Frames(47);  // 1.4833 s
    EXPECT_EQ(StateName(a), "Base.Hold");
    // Frame 90 since the start, at 1.5 s, is the exit point of the second loop. If the state still
    // counted as holding its end, "Ready" would have opened the transition at once.
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.B");
}

// While a transition fades in a state that leaves at an exit time, a long frame must end short of
// that exit point: taken in one piece, the state would be left before anything saw it (a fielder
// waiting in it for his next trigger waited for good).
TEST_F(Transitions, AFadeIntoAStateTellsTheExitPointThatStateReachesAfterIt) {
    Animator* a = MakeFromText(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "default": "A", "states": [
        {"name": "A", "duration": 1, "loop": true,
         "transitions": [{"to": "B", "duration": 0.3, "conditions": [{"parameter": "Go"}]}]},
        {"name": "B", "duration": 2, "transitions": [{"to": "C", "exitTime": 0.5}]},
        {"name": "C", "duration": 1, "loop": true}]}]})");
    // The first frame settles the layer in A, and the one after the trigger starts the fade with B
    // at time 0.
    Frames(1);
    a->SetTrigger("Go");
    Frames(1);
    ASSERT_TRUE(a->IsInTransition(0));
    // B leaves at half of its 2 s, so 1 s after the fade began, long after the fade's own 0.3 s
    // are over. The answer may come a little early but must not come late, hence the strict upper
    // bound.
    const double next = a->SecondsToNextChange();
    EXPECT_GT(next, 0.9);
    ASSERT_LE(next, 1.0) << "B's exit point, 1 s into B";
    // 99 hundredths of the wait must still end in B. The three frames after it add 0.05 s, more
    // than the hundredth that was left.
    Frames(1, next * 0.99);
    EXPECT_EQ(StateName(a), "Base.B");
    Frames(3);
    EXPECT_EQ(StateName(a), "Base.C");
}

// A wind-up asked for while the pitcher waits in a loop with an exit point of its own: taken in
// one long frame, the wait ran on to its exit point, the wind-up began there and the rest of the
// frame carried the pitcher through the wind-up's end, his release, before anything saw it. The
// next update takes what a value set since the layer settled opens, so that is a change now.
struct OpenedCase {
    const char* name;
    const char* play;       // the state waited in
    int frames;             // frames waited there
    const char* parameter;  // set then
    const char* next;       // the state the next update goes to
};

// "Wait" leaves in two ways, at an exit point with "Sign" or at once with "Throw". "Hold" does not
// loop, so after its exit point it waits for "Ready" alone, just as "Wait" does for "Throw".
const char* kOpened = R"({
  "parameters": [{"name": "Throw", "type": "Bool"}, {"name": "Sign", "type": "Bool"},
                 {"name": "Ready", "type": "Bool"}],
  "layers": [{"name": "Base", "default": "Wait", "states": [
    {"name": "Wait", "duration": 1, "loop": true, "transitions": [
      {"to": "Sign", "exitTime": 0.5, "conditions": [{"parameter": "Sign"}]},
      {"to": "Wind", "conditions": [{"parameter": "Throw"}]}]},
    {"name": "Sign", "duration": 1, "loop": true},
    {"name": "Wind", "duration": 1, "transitions": [{"to": "Release", "exitTime": 1.0}]},
    {"name": "Release", "duration": 1},
    {"name": "Hold", "duration": 1,
     "transitions": [{"to": "Release", "exitTime": 0.5, "conditions": [{"parameter": "Ready"}]}]}]}]})";

class OpenedTransitions : public AnimTest, public ::testing::WithParamInterface<OpenedCase> {};

TEST_P(OpenedTransitions, ATransitionAValueOpensIsAChangeAtTheNextUpdate) {
    const OpenedCase& c = GetParam();
    Animator* a = MakeFromText(kOpened);
    a->Play(c.play);
    Frames(c.frames);
    a->SetBool(c.parameter, true);
    // Exactly zero and not merely small: a caller that sizes its next frame by this answer must
    // not play any time before the change is taken.
    EXPECT_EQ(a->SecondsToNextChange(), 0.0);
    Frames(1);
    EXPECT_EQ(StateName(a), std::string("Base.") + c.next);
}

// "Hold" is waited in for 90 frames, or 1.5 s, well past its exit at 0.5 s. The names become part
// of the test names, where gtest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OpenedTransitions,
                         ::testing::Values(OpenedCase{"NoExitTime", "Wait", 10, "Throw", "Wind"},
                                           OpenedCase{"AnExitTimeAHeldEndHasPassed", "Hold", 90, "Ready",
                                                      "Release"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transitions, AValueThatOpensNothingLeavesTheAnswerAtTheNextExitPoint) {
    Animator* a = MakeFromText(kOpened);
    Frames(10);
    // Only "Hold" asks for "Ready", and the layer is in "Wait", so the value changes nothing that
    // can be taken now.
    a->SetBool("Ready", true);
    EXPECT_EQ(a->SecondsToNextChange(), INFINITY) << "Wait's one exit point waits for Sign";
    a->SetBool("Throw", true);
    Frames(1);
    ASSERT_EQ(StateName(a), "Base.Wind");
    // "Wind" was entered on the frame before and stands at 0, so its whole second is still to
    // come.
    EXPECT_NEAR(a->SecondsToNextChange(), 1.0, 1e-6) << "the release, at the wind-up's end";
}

// Exit points with no condition all hold: the answer is the nearest kept point's, to the bit the one
// found by asking each transition, through loops, a fade and uneven frames.
TEST_F(Transitions, ExitPointsWithoutConditionsAreAnsweredAsThoseThatHold) {
    // Builds one graph in two versions. Doubled braces are literal ones to fmt, and {0} after each
    // exit time takes either nothing or a condition on "On", which is true by default and is not
    // changed. Both versions should then behave alike though they are answered differently. State
    // A has exit points at 0.25 and 2.5, so the nearest has to be picked out of more than one.
    auto graph = [](const char* condition) {
        return fmt::format(R"({{
          "parameters": [{{"name": "On", "type": "Bool", "default": true}}],
          "layers": [{{"name": "Base", "anyState": [{{"to": "C", "exitTime": 0.9{0}}}], "states": [
            {{"name": "A", "duration": 0.7, "loop": true, "transitions": [
              {{"to": "B", "exitTime": 0.25, "duration": 0.2{0}}}, {{"to": "B", "exitTime": 2.5{0}}}]}},
            {{"name": "B", "duration": 1.3, "loop": true, "transitions": [{{"to": "A", "exitTime": 0.6{0}}}]}},
            {{"name": "C", "duration": 1, "transitions": [{{"to": "A", "exitTime": 0.5{0}}}]}}]}}]}})",
                           condition);
    };
    // The two texts go under names of their own, as one added under the same name would take the
    // other's place.
    Animator* kept = MakeFromText(graph(""), "Test/Unconditioned");
    Animator* asked = MakeFromText(graph(R"(, "conditions": [{"parameter": "On"}])"), "Test/Conditioned");
    // Lengths that do not divide the states evenly, so exit points fall inside frames, and one
    // long frame of 0.1 s among them.
    constexpr double kLengths[] = {1.0 / 60.0, 1.0 / 61.0, 0.013, 0.0171, 1.0 / 59.0, 0.1};
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1, kLengths[frame % 6]);
        ASSERT_EQ(StateName(kept), StateName(asked)) << "frame " << frame;
        // Compared with ==, since the two ways of finding the answer must agree to the last bit
        // and not just closely.
        ASSERT_EQ(kept->SecondsToNextChange(), asked->SecondsToNextChange()) << "frame " << frame;
    }
}

// A "nothing comes" answer is remembered, and dropped by whatever could bring something: each case
// starts where the answer is never and makes a change after which the exit point comes.
struct NeverCase {
    const char* name;
    std::function<void(Animator*)> quiet;   // brings the answer to never
    std::function<void(Animator*)> change;  // and then this brings the exit point back
};

// "Hold" can be kept from leaving in three ways: "Ready" is off, "Rate" or the animator's speed is
// 0. "Wait" leaves on a value alone and has no exit point.
const char* kNever = R"({
  "parameters": [{"name": "Ready", "type": "Bool"}, {"name": "Rate", "type": "Float", "default": 1}],
  "layers": [{"name": "Base", "states": [
    {"name": "Hold", "duration": 1, "speedParameter": "Rate",
     "transitions": [{"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "Ready"}]}]},
    {"name": "B", "duration": 2},
    {"name": "Wait", "duration": 1, "loop": true,
     "transitions": [{"to": "B", "conditions": [{"parameter": "Ready"}]}]}]}]})";

class NeverAnswers : public AnimTest, public ::testing::WithParamInterface<NeverCase> {};

TEST_P(NeverAnswers, AChangeAfterANeverAnswerBringsTheExitPointAndTheTransition) {
    const NeverCase& c = GetParam();
    Animator* a = MakeFromText(kNever);
    // Settles the layer in "Hold", 1/60 s in with "Ready" off, which is already a state with
    // nothing to come.
    Frames(1);
    c.quiet(a);
    ASSERT_EQ(a->SecondsToNextChange(), INFINITY);
    Frames(3);
    // The second question, after three more frames, is the one a remembered answer serves.
    ASSERT_EQ(a->SecondsToNextChange(), INFINITY) << "asked again, still never";
    // With a single animator playing, the answer for the whole system has to be that animator's
    // own.
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), INFINITY);
    c.change(a);
    const double next = a->SecondsToNextChange();
    // The exit point lies at 0.5 s of "Hold", so an answer under 1 s means it is being looked for
    // again. The 60 frames below, a whole second, are enough to reach it.
    EXPECT_LT(next, 1.0);
    EXPECT_EQ(engine::AnimationSystem::SecondsToNextChange(), next);
    Frames(60);
    EXPECT_EQ(StateName(a), "Base.B");
}

// Each case blocks the exit in its own way and then lifts the block. In "Parameter" nothing needs
// doing first, because "Ready" starts off. In "Speed" and "StateSpeed" the condition holds but
// time stands still, so no exit point can be reached until the speed returns.
INSTANTIATE_TEST_SUITE_P(Cases, NeverAnswers,
                         ::testing::Values(NeverCase{"Parameter", [](Animator*) {},
                                                     [](Animator* a) { a->SetBool("Ready", true); }},
                                           NeverCase{"Speed",
                                                     [](Animator* a) {
                                                         a->SetBool("Ready", true);
                                                         a->SetSpeed(0.0f);
                                                     },
                                                     [](Animator* a) { a->SetSpeed(1.0f); }},
                                           NeverCase{"StateSpeed",
                                                     [](Animator* a) {
                                                         a->SetBool("Ready", true);
                                                         a->SetFloat("Rate", 0.0f);
                                                     },
                                                     [](Animator* a) { a->SetFloat("Rate", 1.0f); }},
                                           NeverCase{"Play",
                                                     [](Animator* a) {
                                                         // Starts the state at 0.9, past its exit at 0.5,
                                                         // with "Ready" off. It does not loop, so there is no
                                                         // point ahead until Play puts it back to 0.
                                                         a->Play("Hold", 0, 0.9f);
                                                         // The engine is stepped directly, since this lambda
                                                         // stands outside the fixture and cannot call Frames.
                                                         engine::Engine::Step(1.0 / 60.0);
                                                     },
                                                     [](Animator* a) {
                                                         a->Play("Hold", 0, 0.0f);
                                                         a->SetBool("Ready", true);
                                                     }},
                                           NeverCase{"Rebind",
                                                     [](Animator* a) {
                                                         a->SetBool("Ready", true);
                                                         a->SetFloat("Rate", 0.0f);
                                                     },
                                                     [](Animator* a) {
                                                         // Binding again puts "Rate" back to 1 and "Ready"
                                                         // back to off, which is why "Ready" has to be set a
                                                         // second time.
                                                         a->SetRuntimeAnimatorController(
                                                             a->runtimeAnimatorController());
                                                         a->SetBool("Ready", true);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

// An animator with nothing to do but keep time takes a change the frame after it comes, as one
// that had work every frame would: a parameter, a Play, or its exit point reached in a long frame.
TEST_F(Transitions, AnAnimatorIdleForManyFramesTakesEachChangeOnTheNextFrame) {
    Animator* a = MakeFromText(kNever);
    a->Play("Wait");
    // Twenty frames in a state that has nothing to take and nobody to call, before the first
    // change arrives.
    Frames(20);
    EXPECT_EQ(StateName(a), "Base.Wait");
    a->SetBool("Ready", true);
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.B");
    Frames(20);
    a->Play("Hold", 0, 0.25f);
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.Hold");
    // Play's start time is applied and the frame is then played on top of it, so nothing of that
    // frame is lost.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f + 1.0f / 60.0f, 1e-5f);
    // "Ready" is still on. Hold stands at 0.267 s and leaves at 0.5 s, so 0.233 s of the half
    // second are used up and 0.267 s go into B, 0.133 of its 2 s.
    Frames(1, 0.5);
    EXPECT_EQ(StateName(a), "Base.B");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, (0.25f + 1.0f / 60.0f) / 2.0f, 1e-5f);
}

// One condition, or a pair, tried on a graph of two states: the parameter is declared, set after a
// first frame, and the layer is expected to move to B or to stay.
struct ConditionCase {
    const char* name;
    const char* parameter;  // declaration
    const char* condition;
    std::function<void(Animator*)> set;
    bool moves;
};

class Conditions : public AnimTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, TransitionFollowsItsCondition) {
    const ConditionCase& c = GetParam();
    // Both strings are pasted straight into JSON arrays, so a case may give several entries
    // separated by commas, as "TriggerAndFloat" does.
    Animator* a = MakeFromText(std::string(R"({"parameters": [)") + c.parameter +
                               R"(], "layers": [{"name": "Base", "states": [
        {"name": "A", "duration": 1, "transitions": [{"to": "B", "conditions": [)" +
                               c.condition + R"(]}]}, {"name": "B", "duration": 1}]}]})");
    // The defaults alone must not open the transition, or the case would prove nothing about the
    // value set next. "BoolIfNot" starts its bool at true for this reason, since false would let
    // it go at once.
    Frames(1);
    ASSERT_EQ(StateName(a), "Base.A");
    c.set(a);
    Frames(1);
    EXPECT_EQ(StateName(a), c.moves ? "Base.B" : "Base.A");
}

// The comparisons are strict: 0.51 is greater than 0.5 and 0.5 is not. "TriggerAndFloat" sets just
// the trigger and leaves the float at its default, so it shows that all conditions of a transition
// have to hold together.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Conditions,
    ::testing::Values(ConditionCase{"FloatGreater", R"({"name": "f", "type": "Float"})",
                                    R"({"parameter": "f", "mode": "Greater", "threshold": 0.5})",
                                    [](Animator* a) { a->SetFloat("f", 0.51f); }, true},
                      ConditionCase{"FloatNotGreater", R"({"name": "f", "type": "Float"})",
                                    R"({"parameter": "f", "mode": "Greater", "threshold": 0.5})",
                                    [](Animator* a) { a->SetFloat("f", 0.5f); }, false},
                      ConditionCase{"FloatLess", R"({"name": "f", "type": "Float", "default": 1})",
                                    R"({"parameter": "f", "mode": "Less", "threshold": 0})",
                                    [](Animator* a) { a->SetFloat("f", -0.1f); }, true},
                      ConditionCase{"IntEquals", R"({"name": "n", "type": "Int"})",
                                    R"({"parameter": "n", "mode": "Equals", "threshold": 3})",
                                    [](Animator* a) { a->SetInteger("n", 3); }, true},
                      ConditionCase{"IntNotEquals", R"({"name": "n", "type": "Int"})",
                                    R"({"parameter": "n", "mode": "NotEqual", "threshold": 0})",
                                    [](Animator* a) { a->SetInteger("n", 0); }, false},
                      ConditionCase{"IntGreater", R"({"name": "n", "type": "Int"})",
                                    R"({"parameter": "n", "mode": "Greater", "threshold": 2})",
                                    [](Animator* a) { a->SetInteger("n", 3); }, true},
                      ConditionCase{"BoolIf", R"({"name": "b", "type": "Bool"})", R"({"parameter": "b"})",
                                    [](Animator* a) { a->SetBool("b", true); }, true},
                      ConditionCase{"BoolIfNot", R"({"name": "b", "type": "Bool", "default": true})",
                                    R"({"parameter": "b", "mode": "IfNot"})",
                                    [](Animator* a) { a->SetBool("b", true); }, false},
                      ConditionCase{
                          "TriggerAndFloat",
                          R"({"name": "t", "type": "Trigger"}, {"name": "f", "type": "Float"})",
                          R"({"parameter": "t"}, {"parameter": "f", "mode": "Greater", "threshold": 1})",
                          [](Animator* a) { a->SetTrigger("t"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both fades from A last half a second, one given as 0.5 s and the other as a quarter of A's 2 s.
// Nothing leads to "C", which is there for the tests that ask for a state directly.
const char* kFades = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Slow", "type": "Trigger"}],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "duration": 2, "loop": true,
     "transitions": [{"to": "B", "duration": 0.5, "conditions": [{"parameter": "Go"}]},
                     {"to": "B", "duration": 0.25, "fixedDuration": false, "conditions": [{"parameter": "Slow"}]}]},
    {"name": "B", "duration": 1},
    {"name": "C", "duration": 1}]}]})";

TEST_F(Transitions, CrossFadeLastsItsDurationAndReportsBothStates) {
    Animator* a = MakeFromText(kFades);
    Frames(1);
    a->SetTrigger("Go");
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    // While the fade runs, the current state is still the one being left, and the destination is
    // reported as the next state.
    EXPECT_EQ(StateName(a), "Base.A");
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).fullPathHash, Animator::StringToHash("Base.B"));
    // The fade started with B at 0, so 29 frames bring it to 0.483 s, one frame short of the end.
    Frames(29);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 29.0f / 60.0f, 1e-5f);
    Frames(1);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(StateName(a), "Base.B");
    // B keeps the half second it played during the fade when it becomes the current state; it does
    // not start over.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // Outside a transition the next state's hash is 0.
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

// A fade from A to B that a trigger meets halfway, by the fade's interruption rule: none lets it
// play on, the source's transitions may take it elsewhere, the destination's end it and go on.
struct InterruptCase {
    const char* rule;
    const char* state;  // a frame after the trigger
    bool fading;
};

class Interruptions : public AnimTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(Interruptions, ATriggerHalfwayThroughAFadeFollowsItsRule) {
    const InterruptCase& c = GetParam();
    // The rule is pasted into the fade from A to B. "Cut" is tested by both ends, from A to "C"
    // and from B to "D", so the state reached tells whose transitions were looked at.
    Animator* a = MakeFromText(std::string(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Cut", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [
        {"name": "A", "duration": 2, "loop": true,
         "transitions": [{"to": "B", "duration": 0.5, "interruption": ")") +
                               c.rule + R"(", "conditions": [{"parameter": "Go"}]},
                         {"to": "C", "conditions": [{"parameter": "Cut"}]}]},
        {"name": "B", "duration": 1, "transitions": [{"to": "D", "conditions": [{"parameter": "Cut"}]}]},
        {"name": "C", "duration": 1},
        {"name": "D", "duration": 1}]}]})");
    Frames(1);
    a->SetTrigger("Go");
    // The first of these frames starts the fade and the other nine play 0.15 s of its 0.5 s.
    Frames(10);
    ASSERT_TRUE(a->IsInTransition(0));
    a->SetTrigger("Cut");
    Frames(1);
    // "C" and "D" are reached without a duration, so an interrupted fade is over within this
    // frame. Under "None" the fade goes on, A is still the current state and "Cut" finds no taker.
    EXPECT_EQ(StateName(a), c.state);
    EXPECT_EQ(a->IsInTransition(0), c.fading);
}

INSTANTIATE_TEST_SUITE_P(Rules, Interruptions,
                         ::testing::Values(InterruptCase{"None", "Base.A", true},
                                           InterruptCase{"Source", "Base.C", false},
                                           InterruptCase{"Destination", "Base.D", false}),
                         [](const auto& info) { return std::string(info.param.rule); });

TEST_F(Transitions, NormalisedDurationIsAFractionOfTheSourceLength) {
    Animator* a = MakeFromText(kFades);
    a->SetTrigger("Slow");
    // The frame that takes the trigger starts the fade at 0, so 29 more make 0.483 s and the
    // thirtieth completes 0.5 s.
    Frames(1);
    Frames(29);
    EXPECT_TRUE(a->IsInTransition(0));
    Frames(1);  // 0.25 of A's 2 s
    EXPECT_FALSE(a->IsInTransition(0));
}

TEST_F(Transitions, CrossFadeInFixedTimeStartsTheStateAtItsOffset) {
    Animator* a = MakeFromText(kFades);
    Frames(1);
    a->CrossFadeInFixedTime("Base.C", 0.25f, 0, 0.1f);
    EXPECT_FALSE(a->IsInTransition(0));  // takes effect on the next update
    Frames(1);
    EXPECT_TRUE(a->IsInTransition(0));
    // The offset of 0.1 s is a tenth of C's 1 s. A fade that is asked for also plays the frame it
    // starts on, unlike one opened by a trigger, which stands at 0 after its first frame.
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.1f + 1.0f / 60.0f, 1e-5f);
    // Fourteen frames on top of that first one make 15/60 s, the whole 0.25 s of the fade.
    Frames(14);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_EQ(StateName(a), "Base.C");
}

TEST_F(Transitions, PlayJumpsToAStateAtANormalisedTime) {
    Animator* a = MakeFromText(kFades);
    Frames(1);
    a->Play("Base.B", 0, 0.5f);
    // The call is only noted: the state changes at the next update, so code reading the animator
    // in the same frame still sees the old one.
    EXPECT_EQ(StateName(a), "Base.A");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.B");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 1.0f / 60.0f, 1e-5f);
    a->Play(Animator::StringToHash("Base.C"), 0, 0.25f);
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.C");
    a->Play("A");  // a short name, from the start
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.A");
    // A lasts 2 s, so one frame of 1/60 s is 1/120 of it.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 120.0f, 1e-5f);
}

TEST_F(Transitions, PlayingAStateThatDoesNotExistIsLoggedAndChangesNothing) {
    Animator* a = MakeFromText(kFades);
    engine::LogCapture log;
    a->Play("Base.Nowhere");
    Frames(1);
    EXPECT_TRUE(log.Contains("no state \"Base.Nowhere\""));
    EXPECT_EQ(StateName(a), "Base.A");
}

// A state played again is found in the graph bound now, where it may sit elsewhere or be missing,
// and on the layer asked for.
TEST_F(Transitions, AStatePlayedAgainIsFoundInTheGraphBoundNow) {
    Animator* a = MakeFromText(R"({"layers": [{"name": "Base", "states": [{"name": "X"}, {"name": "Y"}]}]})",
                               "Test/First");
    // The second round asks for the same state while it is already playing, so a lookup kept from
    // the first round is put to use.
    for (int i = 0; i < 2; ++i) {
        a->Play("Base.Y");
        Frames(1);
        EXPECT_EQ(StateName(a), "Base.Y");
    }
    engine::LogCapture log;
    // The graph has a single layer. What was found for layer 0 must not answer for layer 1, so the
    // name is reported as missing there.
    a->Play("Base.Y", 1);
    Frames(1);
    EXPECT_TRUE(log.Contains("no state \"Base.Y\" on layer 1"));
    // In this graph "Y" stands first where it was second before, and "Z" has taken its old place.
    // A position remembered from the first graph would therefore land on the wrong state.
    engine::Resources::AddText("Test/Second",
                               R"({"layers": [{"name": "Base", "states": [{"name": "Y"}, {"name": "Z"}]}]})");
    a->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/Second"));
    a->Play("Base.Y");
    Frames(1);
    EXPECT_EQ(StateName(a), "Base.Y");
    a->Play("Base.Z");
    Frames(1);
    a->SetRuntimeAnimatorController(engine::AnimatorController::Load("Test/First"));
    // "Z" was found a moment ago in the other graph but does not exist in this one, so it has to
    // be looked up anew and logged.
    a->Play("Base.Z");
    Frames(1);
    EXPECT_TRUE(log.Contains("no state \"Base.Z\""));
}

TEST_F(Transitions, StateInfoGivesHashesTagAndLength) {
    Animator* a = Make("Fixture/Pitcher");
    Frames(1);
    // The state can be asked for by its full path, which includes the machines it lies in, or by
    // its short name, and the two have different hashes.
    engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("DEFENDER.PITCHER.P_WAIT.P_wait"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("P_wait"));
    EXPECT_TRUE(info.IsName("DEFENDER.PITCHER.P_WAIT.P_wait"));
    EXPECT_TRUE(info.IsName("P_wait"));
    EXPECT_TRUE(info.IsTag("Wait"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    Frames(89);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-5f);  // keeps counting on loops
}

TEST_F(Transitions, SubMachinesAreEnteredThroughTheirEntryAndLeftThroughTheirExit) {
    Animator* a = Make("Fixture/Pitcher");
    Frames(1);
    a->SetTrigger("Throw");
    Frames(1);
    EXPECT_EQ(StateName(a), "DEFENDER.PITCHER.P_THROW.P_throw_1");  // the default
    // 48 frames are 0.8 s, the length of the throw; the 24 after it are another 0.4 s, at the end
    // of which the machine is left and the layer is back in its waiting state.
    Frames(48);
    EXPECT_EQ(StateName(a), "DEFENDER.PITCHER.P_THROW.P_throw_end");
    Frames(24);
    EXPECT_EQ(StateName(a), "DEFENDER.PITCHER.P_WAIT.P_wait");

    a->SetInteger("PitchType", 1);  // the entry's condition
    a->SetTrigger("Throw");
    Frames(1);
    EXPECT_EQ(StateName(a), "DEFENDER.PITCHER.P_THROW.P_throw_2");
}

// A machine entered on "Go" whose entries mostly ask "Kind" for a value, with others between them.
constexpr const char* kKeyedEntries = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Kind", "type": "Int"},
                 {"name": "Other", "type": "Int"}, {"name": "Flag", "type": "Bool"}],
  "layers": [{"name": "Base", "default": "Idle",
    "states": [{"name": "Idle", "duration": 1, "transitions": [{"to": "Sub", "conditions": [{"parameter": "Go"}]}]}],
    "machines": [{"name": "Sub", "default": "D",
      "states": [{"name": "D"}, {"name": "S1F"}, {"name": "S1"}, {"name": "SO"}, {"name": "S2"}, {"name": "S3"},
                 {"name": "S4"}, {"name": "S5"}, {"name": "S6O"}, {"name": "S6"}, {"name": "S7"}, {"name": "SF"},
                 {"name": "S8"}, {"name": "S9"}],
      "entry": [
        {"to": "S1F", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 1}, {"parameter": "Flag"}]},
        {"to": "S1", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 1}]},
        {"to": "SO", "conditions": [{"parameter": "Flag"}, {"parameter": "Other", "mode": "Equals", "threshold": 5}]},
        {"to": "S2", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 2}]},
        {"to": "S3", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 3}]},
        {"to": "S4", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 4}]},
        {"to": "S5", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 5}]},
        {"to": "S6O", "conditions": [{"parameter": "Other", "mode": "Equals", "threshold": 9},
                                     {"parameter": "Kind", "mode": "Equals", "threshold": 6}]},
        {"to": "S6", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 6}]},
        {"to": "S7", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 7}]},
        {"to": "SF", "conditions": [{"parameter": "Flag"}]},
        {"to": "S8", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 8}]},
        {"to": "S9", "conditions": [{"parameter": "Kind", "mode": "Equals", "threshold": 9}]}]}]}]})";

TEST_F(Transitions, AMachineIsEnteredThroughTheFirstOfItsEntriesThatHolds) {
    // The values to set before "Go" and the state inside "Sub" that they should lead to.
    struct Case {
        int kind;
        int other;
        bool flag;
        const char* state;
    };
    // Most cases make two entries hold at once. With Kind 2, Other 5 and the flag, both "SO" and
    // "S2" pass and the earlier "SO" wins; with Kind 8 and the flag it is "SF" before "S8". Kind
    // 42 matches no entry, so the machine's own default "D" is used unless the flag opens "SF".
    const Case cases[] = {
        {1, 0, true, "S1F"}, {1, 0, false, "S1"}, {2, 5, true, "SO"},   {2, 5, false, "S2"},
        {8, 0, true, "SF"},  {8, 0, false, "S8"}, {6, 9, false, "S6O"}, {6, 0, false, "S6"},
        {42, 0, false, "D"}, {42, 0, true, "SF"}, {9, 9, true, "SF"},   {9, 0, false, "S9"},
    };
    for (const Case& c : cases) {
        Animator* a = MakeFromText(kKeyedEntries);
        const auto& machines = a->runtimeAnimatorController()->graph().machines();
        // The layer's own machine counts as well, so "Sub" is the second of two, at index 1.
        ASSERT_EQ(machines.size(), 2u);
        // The key is an index into the parameters, where "Go" is 0 and "Kind" is 1. Eleven of the
        // thirteen entries test "Kind" for equality; "SO" and "SF" do not.
        EXPECT_EQ(machines[1].entryKey, 1) << "most entries ask Kind for a value";
        // Values and trigger are all set before the first frame, so that frame already goes from
        // "Idle" into "Sub" with them.
        a->SetInteger("Kind", c.kind);
        a->SetInteger("Other", c.other);
        a->SetBool("Flag", c.flag);
        a->SetTrigger("Go");
        Frames(1);
        EXPECT_EQ(StateName(a), std::string("Base.Sub.") + c.state)
            << "Kind " << c.kind << ", Other " << c.other << ", Flag " << c.flag;
        engine::GameObject::DestroyImmediate(a->gameObject());
    }
}

// Any-state transitions behind the gate "Go" that mostly ask "Kind" for a value, with others between
// them; "Hold" is a second trigger that one of them also takes.
constexpr const char* kKeyedAnyState = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Kind", "type": "Int"},
                 {"name": "Flag", "type": "Bool"}, {"name": "Hold", "type": "Trigger"}],
  "layers": [{"name": "Base", "default": "Idle",
    "anyState": [
      {"to": "K1F", "conditions": [{"parameter": "Go"}, {"parameter": "Kind", "mode": "Equals", "threshold": 1},
                                   {"parameter": "Flag"}]},
      {"to": "K1", "canTransitionToSelf": false,
       "conditions": [{"parameter": "Go"}, {"parameter": "Kind", "mode": "Equals", "threshold": 1}]},
      {"to": "FH", "conditions": [{"parameter": "Go"}, {"parameter": "Flag"}, {"parameter": "Hold"}]},
      {"to": "K2", "conditions": [{"parameter": "Go"}, {"parameter": "Kind", "mode": "Equals", "threshold": 2}]},
      {"to": "KX", "conditions": [{"parameter": "Go"}, {"parameter": "Kind", "mode": "Equals", "threshold": 3},
                                  {"parameter": "Kind", "mode": "Equals", "threshold": 4}]},
      {"to": "K3", "conditions": [{"parameter": "Go"}, {"parameter": "Kind", "mode": "Equals", "threshold": 3}]},
      {"to": "F", "conditions": [{"parameter": "Go"}, {"parameter": "Flag"}]},
      {"to": "K4", "conditions": [{"parameter": "Go"}, {"parameter": "Kind", "mode": "Equals", "threshold": 4}]}],
    "states": [{"name": "Idle", "duration": 1, "loop": true}, {"name": "K1F", "duration": 1, "loop": true},
               {"name": "K1", "duration": 1, "loop": true}, {"name": "FH", "duration": 1, "loop": true},
               {"name": "K2", "duration": 1, "loop": true}, {"name": "KX", "duration": 1, "loop": true},
               {"name": "K3", "duration": 1, "loop": true}, {"name": "F", "duration": 1, "loop": true},
               {"name": "K4", "duration": 1, "loop": true}]}]})";

// Keyed on the int they ask for, they are still tried in their authored order with the others; one
// that cannot go to its own state or asks two values is passed by, and the triggers a transition
// tests are taken while the bool it tests stays.
TEST_F(Transitions, AnyStateTransitionsBehindAGateAreTriedInOrderWhateverTheyAskAnIntFor) {
    struct Case {
        const char* from;  // the state played before "Go"
        int kind;
        bool flag, hold;
        const char* state;
    };
    // The third case starts in "K1", which may not go to itself, so nothing is taken; with the
    // flag the transition to "K1F" is open to it. With Kind 2 and both others set, "FH" comes
    // before "K2", but without "Hold" it fails and "K2" is next. Kind 3 passes over "KX", which
    // asks for 3 and 4 at once, and Kind 4 with the flag stops at "F" before it gets to "K4".
    const Case cases[] = {
        {"Idle", 1, true, false, "K1F"},   {"Idle", 1, false, false, "K1"}, {"K1", 1, false, false, "K1"},
        {"K1", 1, true, false, "K1F"},     {"Idle", 2, true, true, "FH"},   {"Idle", 2, true, false, "K2"},
        {"Idle", 3, false, false, "K3"},   {"Idle", 4, false, false, "K4"}, {"Idle", 4, true, false, "F"},
        {"Idle", 7, false, false, "Idle"}, {"Idle", 7, true, false, "F"},
    };
    for (const Case& c : cases) {
        Animator* a = MakeFromText(kKeyedAnyState);
        const auto& layer = a->runtimeAnimatorController()->graph().layers()[0];
        // All of these transitions test "Go", so they share a single gate, although one of them
        // tests "Hold" too.
        ASSERT_EQ(layer.gateKey.size(), 1u);
        // Again an index into the parameters: "Kind" is the second one declared.
        EXPECT_EQ(layer.gateKey[0], 1) << "most transitions behind Go ask Kind for a value";
        // The starting state is played and settled before "Go" is set, so the trigger is judged
        // from that state and not from "Idle".
        a->Play(std::string("Base.") + c.from);
        Frames(1);
        a->SetInteger("Kind", c.kind);
        a->SetBool("Flag", c.flag);
        if (c.hold) a->SetTrigger("Hold");
        a->SetTrigger("Go");
        Frames(1);
        const std::string where =
            fmt::format("from {}, Kind {}, Flag {}, Hold {}", c.from, c.kind, c.flag, c.hold);
        EXPECT_EQ(StateName(a), std::string("Base.") + c.state) << where;
        // Comparing names is enough here, because none of the cases expects a state to restart
        // itself.
        const bool taken = std::string(c.state) != c.from;
        EXPECT_EQ(a->GetBool("Go"), !taken) << where;
        // "Hold" is used up along with "Go" when "FH" is taken; after any other outcome it must
        // still be set.
        EXPECT_EQ(a->GetBool("Hold"), c.hold && std::string(c.state) != "FH") << where;
        EXPECT_EQ(a->GetBool("Flag"), c.flag) << where;
        engine::GameObject::DestroyImmediate(a->gameObject());
    }
}

TEST_F(Transitions, SpeedAndTheSpeedParameterScaleTime) {
    Animator* a = Make("Fixture/Pitcher");
    a->SetTrigger("Throw");
    Frames(1);
    // Set after the state was entered, so both speeds have to act on a state already playing. They
    // multiply, 0.5 times 2, so six frames count as the plain 0.1 s out of the state's 0.8 s.
    a->SetFloat("PitchMotionSpeed", 0.5f);
    a->SetSpeed(2.0f);
    Frames(6);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f / 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).speedMultiplier, 0.5f);
    // At speed 0 the same six frames must add nothing, so the expected time is unchanged.
    a->SetSpeed(0.0f);
    Frames(6);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f / 0.8f, 1e-5f);
}

TEST_F(Transitions, AnAnimatorSleepsWithItsParentAndWakesWithIt) {
    Animator* a = Make("Fixture/Pitcher");
    auto* parent = engine::GameObject::Create("Parent");
    a->transform()->SetParent(parent->transform());
    Frames(6);
    const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // The animator's own object stays switched on; the inactive parent alone must be enough to
    // stop its time.
    parent->SetActive(false);
    Frames(3);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    parent->SetActive(true);
    Frames(3);
    EXPECT_NE(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

TEST_F(Transitions, AnAnimatorOnAnInactiveObjectDoesNothing) {
    Animator* a = Make("Fixture/Pitcher");
    Frames(6);
    const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Two separate ways to stop it are tried in turn, first the object and then the component. The
    // object is switched on again in between, with no frame played, so the time must be the same
    // after both.
    a->gameObject()->SetActive(false);
    Frames(30);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    a->gameObject()->SetActive(true);
    a->SetEnabled(false);
    Frames(30);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

// Records only entries and exits, so the states it sits on have nothing to do while they play.
class EdgeRecorder : public engine::StateMachineBehaviour {
  public:
    void OnStateEnter(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        Record("Enter", a, info);
    }
    void OnStateExit(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        Record("Exit", a, info);
    }

  private:
    // The info carries hashes and no name, so the state is found in the bound graph by its full
    // hash to log a readable name. A line reads like "idle:Enter:B"; the animator's name stands
    // first so that the tests can sort the calls by animator and then cut it off.
    static void Record(const char* what, Animator& a, const engine::AnimatorStateInfo& info) {
        for (const auto& s : a.runtimeAnimatorController()->graph().states())
            if (s.fullPathHash == info.fullPathHash)
                animtest::Calls().push_back(a.name() + ":" + what + ":" + s.name);
    }
};

// Its presence makes its animator do the whole update every frame.
class Listening : public engine::Component, public engine::AnimatorListener {};

// Gives its object a method for the "Tick" event of the clip "ticking" and logs each call, so that
// events are compared like the other callbacks.
class Ticker : public engine::Component {
  protected:
    void Awake() override {
        // Registered when the component wakes, so adding it is all a test has to do before the
        // event can find its receiver.
        RegisterMethod(
            "Tick", [this](const engine::AnimationEvent&) { animtest::Calls().push_back(name() + ":Tick"); });
    }
};

// "Go" leads from A to B in a fade and then from B to "E", whose clip fires an event. "Back" is
// tested by two transitions from A: the fade to "C" comes first, and its "Source" rule lets a
// second "Back" be tried against A's transitions while it runs. "Rate" slows B alone.
const char* kFading = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Back", "type": "Trigger"},
                 {"name": "Rate", "type": "Float", "default": 1}],
  "clips": [{"name": "ticking", "length": 1.0, "loop": true, "events": [{"time": 0.1, "function": "Tick"}]}],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "duration": 1, "loop": true, "behaviours": [{"type": "EdgeRecorder"}],
     "transitions": [{"to": "B", "duration": 0.5, "conditions": [{"parameter": "Go"}]},
                     {"to": "C", "duration": 0.4, "interruption": "Source", "conditions": [{"parameter": "Back"}]},
                     {"to": "A", "conditions": [{"parameter": "Back"}]}]},
    {"name": "B", "duration": 2, "speedParameter": "Rate", "behaviours": [{"type": "EdgeRecorder"}],
     "transitions": [{"to": "E", "duration": 0.3, "conditions": [{"parameter": "Go"}]}]},
    {"name": "C", "duration": 1, "behaviours": [{"type": "EdgeRecorder"}]},
    {"name": "E", "clip": "ticking", "behaviours": [{"type": "EdgeRecorder"}]}]}]})";

// What happens to an animator in the middle of a transition, from the frame it starts.
struct FadeCase {
    const char* name;
    const char* trigger;                    // starts the fade
    std::function<void(Animator*)> during;  // run on the sixth frame of the fade
    int frames;                             // then this many frames
    double dt;
    // Whether the fade must be over after the last frame; the case with speed 0 expects it to be
    // still running.
    bool ends = true;
};

class IdleFades : public AnimTest, public ::testing::WithParamInterface<FadeCase> {};

// An animator that only keeps time through a transition plays it as one that does the whole update
// every frame: the same times, the same end on the same frame, the same calls.
TEST_P(IdleFades, AFadeWithNothingToDoPlaysAsAFullUpdateDoes) {
    const FadeCase& c = GetParam();
    // The type is registered before the controller is added and loaded, as the graph refers to it
    // by name.
    engine::StateBehaviourTypes::Register<EdgeRecorder>("EdgeRecorder");
    engine::Resources::AddText("Test/Fading", kFading);
    // The names are the prefixes by which the calls are told apart at the end.
    Animator* idle = Make("Test/Fading", "idle");
    Animator* full = Make("Test/Fading", "full");
    // This is the one difference between the two: both get a Ticker below, so neither has a
    // component the other lacks apart from this listener.
    full->gameObject()->AddComponent<Listening>();
    idle->gameObject()->AddComponent<Ticker>();
    full->gameObject()->AddComponent<Ticker>();
    Frames(1);
    const auto both = [&](const std::function<void(Animator*)>& act) {
        act(idle);
        act(full);
    };
    // Times are compared with ==, so a single rounding step that differs is a failure. An ASSERT
    // in here leaves just the lambda, and the loops that call it go on.
    const auto expectSame = [&](int frame) {
        const auto i = idle->GetCurrentAnimatorStateInfo(0), f = full->GetCurrentAnimatorStateInfo(0);
        const auto in = idle->GetNextAnimatorStateInfo(0), fn = full->GetNextAnimatorStateInfo(0);
        ASSERT_EQ(i.fullPathHash, f.fullPathHash) << "frame " << frame;
        ASSERT_EQ(i.normalizedTime, f.normalizedTime) << "frame " << frame;
        ASSERT_EQ(in.fullPathHash, fn.fullPathHash) << "frame " << frame;
        ASSERT_EQ(in.normalizedTime, fn.normalizedTime) << "frame " << frame;
        ASSERT_EQ(idle->IsInTransition(0), full->IsInTransition(0)) << "frame " << frame;
    };
    both([&](Animator* a) { a->SetTrigger(c.trigger); });
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        expectSame(frame);
    }
    // If the fade were already over, what is done next would no longer happen in the middle of a
    // transition and the case would pass for nothing.
    ASSERT_TRUE(idle->IsInTransition(0));
    both(c.during);
    for (int frame = 5; frame < 5 + c.frames; ++frame) {
        Frames(1, c.dt);
        expectSame(frame);
    }
    std::vector<std::string> idleCalls, fullCalls;
    // Calls beginning with "idle:" go to one list and the rest to the other, each without its
    // prefix, so "idle:Exit:A" and "full:Exit:A" both become "Exit:A". The order within each list
    // is kept, so a call on the wrong frame relative to another shows as well.
    for (const std::string& call : animtest::Calls())
        (call.starts_with("idle:") ? idleCalls : fullCalls).push_back(call.substr(call.find(':') + 1));
    EXPECT_EQ(idleCalls, fullCalls);
    EXPECT_EQ(idle->IsInTransition(0), !c.ends);
}

constexpr double k60 = 1.0 / 60.0;

// The frame counts leave the fade time to finish. Go's fade lasts 0.5 s, of which 4/60 s are
// played before the act; at half speed 60 more frames add 0.5 s and reach 0.567 s, while 40 would
// stop at 0.4 s. At speed 0 the fade stands still, so that case expects no end.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdleFades,
    ::testing::Values(
        FadeCase{"ToItsEnd", "Go", [](Animator*) {}, 40, k60},
        FadeCase{"ALongFrameOverItsEnd", "Go", [](Animator*) {}, 3, 0.3},
        FadeCase{"FramesEndingOnItsEnd", "Go", [](Animator*) {}, 12, 1.0 / 24.0},
        FadeCase{"Slower", "Go", [](Animator* a) { a->SetSpeed(0.5f); }, 60, k60},
        FadeCase{"Stopped", "Go", [](Animator* a) { a->SetSpeed(0.0f); }, 30, k60, false},
        FadeCase{"ItsDestinationSlower", "Go", [](Animator* a) { a->SetFloat("Rate", 0.25f); }, 40, k60},
        FadeCase{"Played", "Go", [](Animator* a) { a->Play("A", 0, 0.5f); }, 40, k60},
        FadeCase{"CrossFaded", "Go", [](Animator* a) { a->CrossFadeInFixedTime("C", 0.2f); }, 40, k60},
        FadeCase{"FadingOnIntoAClipWithEvents", "Go",
                 [](Animator* a) {
                     // Play puts the layer in B, cutting the fade short. From there the pending
                     // "Go" opens the fade from B to "E", and the 60 frames are long enough for
                     // the event 0.1 s into its clip.
                     a->SetTrigger("Go");
                     a->Play("B", 0, 0.0f);
                 },
                 60, k60},
        FadeCase{"InterruptedByItsSource", "Back", [](Animator* a) { a->SetTrigger("Back"); }, 40, k60}),
    [](const auto& info) { return std::string(info.param.name); });

// What is done to an animator while it sleeps settled in a state with nothing to do but keep time.
struct SleepCase {
    const char* name;
    std::function<void(Animator*)> act;
    // Left empty when a case needs no second step; the test checks for that before calling it.
    std::function<void(Animator*)> undo = {};  // two frames later, when given
    int asleep = 25;                           // frames before the act
    // Counted from 0 within the frames of a round, so -1 matches none of them.
    int paused = -1;                           // that one of them, when given, takes no time
};

class Sleepers : public AnimTest, public ::testing::WithParamInterface<SleepCase> {};

// An animator passed by the walk while it only keeps time plays the frames it owes as one stepped
// every frame would, to the bit, whenever it is read or changed, and frames of uneven length or of no
// time too.
TEST_P(Sleepers, AnAnimatorAsleepStandsWhereOneSteppedEveryFrameDoes) {
    engine::StateBehaviourTypes::Register<EdgeRecorder>("EdgeRecorder");
    engine::Resources::AddText("Test/Fading", kFading);
    Animator* asleep = Make("Test/Fading", "asleep");
    Animator* full = Make("Test/Fading", "full");
    full->gameObject()->AddComponent<Listening>();
    for (Animator* a : {asleep, full}) a->SetTrigger("Go");
    // The first frame starts the fade and 39 more make 0.65 s, so its 0.5 s are over and both
    // animators are settled in B. B has no exit time and leaves on "Go" alone, so it just keeps
    // time from here on.
    Frames(40);
    constexpr double kLengths[] = {1.0 / 60.0, 1.0 / 61.0, 0.013, 0.0171, 1.0 / 59.0};
    // Repeated because the act and the checks at the end of a round read or change the sleeper,
    // which must be able to go back to sleep and owe frames anew.
    for (int round = 0; round < 3; ++round) {
        for (int frame = 0; frame < GetParam().asleep; ++frame)
            Frames(1, frame == GetParam().paused ? 0.0 : kLengths[frame % 5]);
        for (Animator* a : {asleep, full}) GetParam().act(a);
        if (GetParam().undo) {
            // The two frames between act and undo are played in the changed condition, for
            // instance with the component switched off, and must count the same for both.
            Frames(2, kLengths[round]);
            for (Animator* a : {asleep, full}) GetParam().undo(a);
        }
        // The lengths start at another point of the table in each round, so the sum of frames owed
        // is not the same one three times.
        for (int frame = 0; frame < 7; ++frame) Frames(1, kLengths[(frame + round) % 5]);
        const auto s = asleep->GetCurrentAnimatorStateInfo(0), f = full->GetCurrentAnimatorStateInfo(0);
        // Guards the case itself: were B left, the animators would no longer be in a state that
        // only keeps time.
        ASSERT_EQ(StateName(asleep), "Base.B") << "round " << round;
        EXPECT_EQ(s.fullPathHash, f.fullPathHash) << "round " << round;
        // Adding up many uneven frame lengths in another order or in one sum rounds differently,
        // and == would show it.
        EXPECT_EQ(s.normalizedTime, f.normalizedTime) << "round " << round;
        EXPECT_EQ(asleep->rootPosition(), full->rootPosition()) << "round " << round;
    }
    std::vector<std::string> asleepCalls, fullCalls;
    for (const std::string& call : animtest::Calls())
        (call.starts_with("asleep:") ? asleepCalls : fullCalls).push_back(call.substr(call.find(':') + 1));
    EXPECT_EQ(asleepCalls, fullCalls);
}

// The pause is tried at the first frame of the 25, at the last, number 24, and in the middle
// before a read. 2500 frames make a long debt to be played at once. "AnotherObjectMade" changes
// nothing on the animator itself, just the set of objects around it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sleepers,
    ::testing::Values(
        SleepCase{"Untouched", [](Animator*) {}}, SleepCase{"UntouchedForLong", [](Animator*) {}, {}, 2500},
        SleepCase{"Read", [](Animator* a) { (void)a->GetCurrentAnimatorStateInfo(0); }},
        SleepCase{"PausedFirst", [](Animator*) {}, {}, 25, 0},
        SleepCase{"PausedLast", [](Animator*) {}, {}, 25, 24},
        SleepCase{"PausedThenRead", [](Animator* a) { (void)a->GetCurrentAnimatorStateInfo(0); }, {}, 25, 3},
        SleepCase{"ItsStateSlower", [](Animator* a) { a->SetFloat("Rate", 0.5f); }},
        SleepCase{"Slower", [](Animator* a) { a->SetSpeed(0.75f); }},
        SleepCase{"Moved",
                  [](Animator* a) {
                      engine::Transform* t = a->transform();
                      t->SetPosition(t->position() + engine::Vector3(1.0f, 0.0f, 0.5f));
                  }},
        SleepCase{"AnotherObjectMade", [](Animator* a) { engine::GameObject::Create(a->name() + "-other"); }},
        SleepCase{"SwitchedOffAndOn", [](Animator* a) { a->SetEnabled(false); },
                  [](Animator* a) { a->SetEnabled(true); }},
        SleepCase{"ItsObjectHiddenAndShown", [](Animator* a) { a->gameObject()->SetActive(false); },
                  [](Animator* a) { a->gameObject()->SetActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A sleeper's IK pass starts where its object stood when the walk last passed it, whether the object
// moved before that frame, after it, or both.
TEST_F(AnimTest, ASleepersBodyStandsWhereItsObjectStoodAtTheLastFrame) {
    engine::Resources::AddText("Test/StandingIK", R"({
      "layers": [{"name": "Base", "ikPass": true, "states": [{"name": "A", "duration": 1, "loop": true}]}]})");
    Animator* asleep = Make("Test/StandingIK", "asleep");
    Animator* full = Make("Test/StandingIK", "full");
    full->gameObject()->AddComponent<Listening>();
    // Moves both by the same step from where they stand, so the two stay at the same place and can
    // be compared directly.
    auto move = [&](float x, float turn) {
        for (Animator* a : {asleep, full})
            a->transform()->SetPositionAndRotation(a->transform()->position() + engine::Vector3(x, 0, 0.25f),
                                                   engine::Quaternion::Euler(0, turn, 0));
    };
    Frames(3);
    for (int frame = 0; frame < 60; ++frame) {
        // The three periods of 3, 4 and 5 frames bring up the different orders. Frame 12 is read
        // after a move made before it, frame 17 after one made behind it, and frame 57 after both.
        if (frame % 3 == 0) move(1.0f, 10.0f * static_cast<float>(frame));
        Frames(1);
        if (frame % 4 == 1) move(-0.5f, 5.0f);
        // Reading wakes the sleeper, so it is done on every fifth frame alone and the frames
        // between pile up.
        if (frame % 5 != 2) continue;
        ASSERT_EQ(asleep->bodyPosition(), full->bodyPosition()) << "frame " << frame;
        ASSERT_EQ(asleep->bodyRotation(), full->bodyRotation()) << "frame " << frame;
        ASSERT_EQ(asleep->rootPosition(), full->rootPosition()) << "frame " << frame;
    }
}

// An update starts from where its object stands, the object moved by a parent or on its own, or not
// moved since the last one.
TEST_F(AnimTest, AnUpdateStartsWhereItsObjectStandsWhoeverMovedIt) {
    engine::Resources::AddText("Test/Called", R"({
      "layers": [{"name": "Base", "ikPass": true, "states": [
        {"name": "A", "duration": 1, "loop": true, "behaviours": [{"type": "Recorder", "label": "a"}]}]}]})");
    Animator* a = Make("Test/Called", "child");
    engine::GameObject* parent = engine::GameObject::Create("parent");
    a->transform()->SetParent(parent->transform(), false);
    for (int frame = 0; frame < 40; ++frame) {
        // The parent moves every third frame and the child every fifth. Frame 0 has both, frame 3
        // the parent alone, frame 5 the child alone and frame 1 neither, so a place kept from the
        // last update is put to the test each way.
        if (frame % 3 == 0)
            parent->transform()->SetPositionAndRotation(engine::Vector3(0.5f * frame, 0, 1),
                                                        engine::Quaternion::Euler(0, 7.0f * frame, 0));
        if (frame % 5 == 0) a->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.1f * frame));
        Frames(1);
        // World positions: when the parent has moved, the child's local position is unchanged and
        // would not reveal it.
        ASSERT_EQ(a->rootPosition(), a->transform()->position()) << "frame " << frame;
        ASSERT_EQ(a->rootRotation(), a->transform()->rotation()) << "frame " << frame;
        ASSERT_EQ(a->bodyPosition(), a->transform()->position()) << "frame " << frame;
    }
}

// Calls back only on update, and acts on its state's updates as they come: starts a fade, moves
// the object, sets the look-at (the IK pass takes it away), adds a component.
class Ticking : public engine::StateMachineBehaviour {
  public:
    void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        // Counts the calls of this one instance. The count is part of the logged text, so the two
        // animators under comparison give equal lines only if their instances count apart from
        // each other.
        ++updates;
        // The time is logged as the bits of the float, so two calls match only when their times
        // are identical.
        animtest::Calls().push_back(fmt::format("{}:{}:{}:{}", a.name(), info.shortNameHash, updates,
                                                std::bit_cast<uint32_t>(info.normalizedTime)));
        // Each action is done from inside the update, once, at a count far enough from the others
        // to see its effect alone. They are the things that may end the shorter way of stepping: a
        // trigger, a moved object, a look-at weight and a new component.
        if (updates == 20) a.SetTrigger("Go");
        if (updates == 30) a.transform()->SetPosition(a.transform()->position() + engine::Vector3(1, 0, 0));
        if (updates == 40) a.SetLookAtWeight(0.5f);
        if (updates == 50) a.gameObject()->AddComponent<Ticker>();
    }
    int updates = 0;
};

// An animator whose states only keep time and call back on update steps as one that does its
// whole update every frame, through a fade, exit points, a move, a look-at and a new component.
TEST_F(AnimTest, AnAnimatorCalledBackOnlyOnUpdateStepsAsAWholeUpdateDoes) {
    engine::StateBehaviourTypes::Register<Ticking>("Ticking");
    engine::Resources::AddText("Test/Ticking", R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "ikPass": true, "states": [
        {"name": "A", "duration": 1, "loop": true, "behaviours": [{"type": "Ticking"}],
         "transitions": [{"to": "B", "duration": 0.5, "conditions": [{"parameter": "Go"}]}]},
        {"name": "B", "duration": 0.8, "loop": true, "behaviours": [{"type": "Ticking"}],
         "transitions": [{"to": "A", "exitTime": 0.5, "duration": 0.2}]}]}]})");
    // Made without a listener; its states call back on update and on nothing else.
    Animator* hooked = Make("Test/Ticking", "hooked");
    Animator* full = Make("Test/Ticking", "full");
    full->gameObject()->AddComponent<Listening>();
    constexpr double kLengths[] = {1.0 / 60.0, 1.0 / 61.0, 0.013, 0.0171, 1.0 / 59.0};
    for (int frame = 0; frame < 240; ++frame) {
        // Five uneven lengths in turn, 240 frames or nearly 4 s in all, enough for the fade on
        // "Go" and for B to reach its exit at 0.4 s.
        Frames(1, kLengths[frame % 5]);
        const auto h = hooked->GetCurrentAnimatorStateInfo(0), f = full->GetCurrentAnimatorStateInfo(0);
        ASSERT_EQ(h.fullPathHash, f.fullPathHash) << "frame " << frame;
        ASSERT_EQ(h.normalizedTime, f.normalizedTime) << "frame " << frame;
        ASSERT_EQ(hooked->IsInTransition(0), full->IsInTransition(0)) << "frame " << frame;
        ASSERT_EQ(hooked->lookAtWeight(), full->lookAtWeight()) << "frame " << frame;
        ASSERT_EQ(hooked->bodyPosition(), full->bodyPosition()) << "frame " << frame;
    }
    std::vector<std::string> hookedCalls, fullCalls;
    for (const std::string& call : animtest::Calls())
        (call.starts_with("hooked:") ? hookedCalls : fullCalls).push_back(call.substr(call.find(':') + 1));
    // Makes sure the lists are long before they are compared; two empty ones would be equal as
    // well.
    EXPECT_GT(hookedCalls.size(), 200u);
    EXPECT_EQ(hookedCalls, fullCalls);
}

// Takes its state's root motion over, as a thrower following his clip's root does, moves its object
// aside once on its own and adds a component.
class RootFollower : public engine::StateMachineBehaviour {
  public:
    void OnStateMove(Animator& a, const engine::AnimatorStateInfo& info, int) override {
        ++moves;
        // Read before the object is moved below, so the logged place is the one the root motion
        // led to.
        const engine::Vector3 p = a.rootPosition();
        animtest::Calls().push_back(fmt::format("{}:{}:{}:{}:{}:{}", a.name(), moves,
                                                std::bit_cast<uint32_t>(info.normalizedTime),
                                                std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.z),
                                                std::bit_cast<uint32_t>(a.rootRotation().y)));
        // Carries the root's motion over to the object by hand, since the state hands its motion
        // to this callback.
        a.transform()->SetPositionAndRotation(p, a.rootRotation());
        // Both extra actions come after the clip's root has come to rest. A plays at speed 0.6, so
        // the 0.4 s of motion in the clip take 0.667 s, about 42 of the frames used here, and the
        // calls numbered 50 and 80 fall behind that.
        if (moves == 50) a.transform()->SetPosition(p + engine::Vector3(0, 0, 1));
        if (moves == 80) a.gameObject()->AddComponent<Ticker>();
    }
    int moves = 0;
};

// Once a clip's root stands still, an animator whose state follows it on move, or plays it with no
// callback at all, steps as one that does its whole update every frame, through the exit point
// that leaves the first and the fade back into it.
TEST_F(AnimTest, AnAnimatorWhoseRootStandsStillStepsAsAWholeUpdateDoes) {
    engine::StateBehaviourTypes::Register<RootFollower>("RootFollower");
    // The root moves and turns for the first 0.4 s of the clip and then stands still to the end. A
    // follows it through a callback and leaves at its end, after 1 / 0.6 or 1.667 s; B plays the
    // same clip with no callback.
    engine::Resources::AddText("Test/Settling", R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "clips": [{"name": "step", "length": 1, "root": [{"time": 0, "position": [0, 0, 0], "turn": 0},
                                                       {"time": 0.4, "position": [0, 0, 0.5], "turn": 30},
                                                       {"time": 1, "position": [0, 0, 0.5], "turn": 30}]}],
      "layers": [{"name": "Base", "ikPass": true, "states": [
        {"name": "A", "clip": "step", "speed": 0.6, "behaviours": [{"type": "RootFollower"}],
         "transitions": [{"to": "B", "exitTime": 1.0, "duration": 0.2}]},
        {"name": "B", "clip": "step", "transitions": [{"to": "A", "duration": 0.3, "conditions": [{"parameter": "Go"}]}]}]}]})");
    Animator* still = Make("Test/Settling", "still");
    Animator* full = Make("Test/Settling", "full");
    full->gameObject()->AddComponent<Listening>();
    for (Animator* a : {still, full}) a->SetApplyRootMotion(true);
    constexpr double kLengths[] = {1.0 / 60.0, 1.0 / 61.0, 0.013, 0.0171, 1.0 / 59.0};
    for (int frame = 0; frame < 400; ++frame) {
        // About 4 s in, B has long played its clip out and rests. The trigger then fades back into
        // A, where the root starts to move again.
        if (frame == 250)
            for (Animator* a : {still, full}) a->SetTrigger("Go");
        Frames(1, kLengths[frame % 5]);
        const auto s = still->GetCurrentAnimatorStateInfo(0), f = full->GetCurrentAnimatorStateInfo(0);
        ASSERT_EQ(s.fullPathHash, f.fullPathHash) << "frame " << frame;
        ASSERT_EQ(s.normalizedTime, f.normalizedTime) << "frame " << frame;
        ASSERT_EQ(still->IsInTransition(0), full->IsInTransition(0)) << "frame " << frame;
        // The object is compared as well as the state, because here the animation itself moves it:
        // an update skipped while the root still moved would leave the two apart.
        ASSERT_EQ(still->transform()->position(), full->transform()->position()) << "frame " << frame;
        ASSERT_EQ(still->transform()->rotation(), full->transform()->rotation()) << "frame " << frame;
        ASSERT_EQ(still->bodyPosition(), full->bodyPosition()) << "frame " << frame;
    }
    std::vector<std::string> stillCalls, fullCalls;
    for (const std::string& call : animtest::Calls())
        (call.starts_with("still:") ? stillCalls : fullCalls).push_back(call.substr(call.find(':') + 1));
    // The callback must have run many times over, or the comparison below would say little.
    EXPECT_GT(stillCalls.size(), 150u);
    EXPECT_EQ(stillCalls, fullCalls);
}

}  // namespace
